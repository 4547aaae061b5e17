#!/usr/bin/env bash
# Builds the libraries of the web build, static for wasm32, from Debian's own
# source packages, into a prefix kept outside the clone and named after the
# versions built; prints the prefix. A second call with the same versions
# builds nothing. Emscripten's ports would download their sources from
# elsewhere, which cannot be done here.
# Usage: scripts/web-libs.sh   (FIVECARD_WEB_CACHE overrides ~/.cache/fivecard-web)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
scripts/deps.sh web >&2
source scripts/web-env.sh

cache=${FIVECARD_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/fivecard-web}
jobs=${FIVECARD_WEB_JOBS:-8}
packages=(zlib libpng1.6 freetype harfbuzz libsdl2 libsdl2-ttf sqlite3 icu)
mkdir -p "$cache/sources"

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

# apt-get source needs the archive's source lines beside its binary ones.
src_list=/etc/apt/sources.list.d/fivecard-src.sources
if ! apt-cache showsrc zlib 2>/dev/null | grep -q '^Version:'; then
  for f in /etc/apt/sources.list.d/*.sources; do
    [ "$f" = "$src_list" ] || sed -n 's/^Types: deb$/Types: deb-src/;p' "$f"
    echo
  done | "${sudo_cmd[@]}" tee "$src_list" >/dev/null
  "${sudo_cmd[@]}" apt-get update -qq >&2
fi

# The newest version of a source package that the archive actually serves
# (a security update can be listed before its mirror carries it), fetched
# once into the cache.
fetch() {
  local pkg=$1 version
  for version in $(apt-cache showsrc "$pkg" | sed -n 's/^Version: //p' | sort -urV); do
    local dsc="$cache/sources/${pkg}_${version#*:}.dsc"
    if [ -f "$dsc" ] || (cd "$cache/sources" && apt-get source -qq --download-only "$pkg=$version" >/dev/null 2>&1); then
      echo "$version"
      return
    fi
  done
  echo "cannot fetch the source package $pkg" >&2
  exit 1
}

stamp=""
declare -A versions
for pkg in "${packages[@]}"; do
  versions[$pkg]=$(fetch "$pkg")
  stamp+="$pkg=${versions[$pkg]} "
done
# Raised whenever a change below changes what is built.
recipe=1
key=$(echo "$stamp recipe=$recipe" | sha256sum | cut -c1-16)
prefix="$cache/$key"
if [ -f "$prefix/done" ]; then
  echo "$prefix"
  exit 0
fi

# An interrupted build goes on from the last library it finished.
P="$prefix.partial"
work="$cache/build-$key"
mkdir -p "$P"/{include,lib/pkgconfig,share} "$work"
export CFLAGS="-O2" CXXFLAGS="-O2"

unpack() {  # the freshly unpacked folder of a package
  local pkg=$1 version=${versions[$1]}
  local dsc="$cache/sources/${pkg}_${version#*:}.dsc"
  rm -rf "${work:?}/$pkg"
  dpkg-source -x --skip-patches -q "$dsc" "$work/$pkg" >/dev/null 2>&1
  echo "$work/$pkg"
}
built() { [ -f "$P/.built-$1" ]; }
finished() { touch "$P/.built-$1"; }
cm() {  # configure, build and install a CMake project
  local src=$1; shift
  emcmake cmake -S "$src" -B "$src/build-wasm" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$P" -DCMAKE_PREFIX_PATH="$P" -DCMAKE_FIND_ROOT_PATH="$P" \
    -DBUILD_SHARED_LIBS=OFF "$@" >/dev/null
  cmake --build "$src/build-wasm" -j"$jobs" >/dev/null
  cmake --install "$src/build-wasm" >/dev/null
}
pc() {  # a pkg-config file for a library built by hand
  cat >"$P/lib/pkgconfig/$1.pc" <<EOF
prefix=$P
Name: $1
Description: $1 for wasm32
Version: $2
Requires: $3
Cflags: -I\${prefix}/include $4
Libs: -L\${prefix}/lib $5
EOF
}

build_zlib() {
  local src=$1
  echo "  zlib ${versions[zlib]}" >&2
  (cd "$src" && CHOST=wasm32 emconfigure ./configure --static --prefix="$P" >/dev/null && emmake make -j"$jobs" libz.a >/dev/null && emmake make install >/dev/null)
}

build_libpng1_6() {
  local src=$1
  echo "  libpng ${versions[libpng1.6]}" >&2
  cm "$src" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DZLIB_ROOT="$P" -DZLIB_LIBRARY="$P/lib/libz.a" -DZLIB_INCLUDE_DIR="$P/include"
}

build_freetype() {
  local src=$1
  echo "  freetype ${versions[freetype]}" >&2
  # The same zlib as the rest, and nothing else: the game's fonts are plain
  # TrueType.
  cm "$src" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
    -DFT_DISABLE_BROTLI=ON -DZLIB_LIBRARY="$P/lib/libz.a" -DZLIB_INCLUDE_DIR="$P/include"
}

build_harfbuzz() {
  local src=$1
  echo "  harfbuzz ${versions[harfbuzz]}" >&2
  mkdir -p "$P/include/harfbuzz"
  (cd "$src/src" && em++ -O2 -std=c++11 -fno-exceptions -fno-rtti -DHAVE_FREETYPE=1 -I"$P/include/freetype2" \
    -c harfbuzz.cc -o harfbuzz.o && emar rcs "$P/lib/libharfbuzz.a" harfbuzz.o && cp hb.h hb-*.h "$P/include/harfbuzz/")
  pc harfbuzz "${versions[harfbuzz]%%+*}" freetype2 "-I\${prefix}/include/harfbuzz" -lharfbuzz
}

build_libsdl2() {
  local src=$1
  echo "  SDL2 ${versions[libsdl2]}" >&2
  # No threads: a page served without cross-origin isolation has no shared
  # memory for them.
  cm "$src" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
}

build_libsdl2_ttf() {
  local src=$1
  echo "  SDL2_ttf ${versions[libsdl2-ttf]}" >&2
  (cd "$src" && emcc -O2 -DTTF_USE_HARFBUZZ=1 -I"$P/include/SDL2" -I"$P/include/freetype2" -I"$P/include/harfbuzz" \
    -c SDL_ttf.c -o SDL_ttf.o && emar rcs "$P/lib/libSDL2_ttf.a" SDL_ttf.o && cp SDL_ttf.h "$P/include/SDL2/")
  pc SDL2_ttf "${versions[libsdl2-ttf]%%+*}" "sdl2 freetype2 harfbuzz" "-I\${prefix}/include/SDL2" -lSDL2_ttf
}

build_sqlite3() {
  local src=$1
  echo "  SQLite ${versions[sqlite3]}" >&2
  # The amalgamation is made by the host's tools, then compiled for wasm32 on
  # its own: one thread, no extensions to load.
  (cd "$src" && mkdir -p host && cd host && ../configure >/dev/null && make -j"$jobs" sqlite3.c >/dev/null &&
   emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0 -c sqlite3.c -o sqlite3.o &&
   emar rcs "$P/lib/libsqlite3.a" sqlite3.o && cp sqlite3.h sqlite3ext.h "$P/include/")
  pc sqlite3 "${versions[sqlite3]%%-*}" "" "" -lsqlite3
}

build_icu() {
  local src=$1
  echo "  ICU ${versions[icu]} (host tools, then wasm32)" >&2
  # The cross build runs the tools of a host build (ICU's configure does not
  # know Emscripten by name: to it the page is a Linux). Only the common
  # library is used (the break iterator); its data comes as a file cut to
  # what the game reads, which the page finds where the prefix /usr puts it
  # (the web build's file system holds it there).
  (mkdir -p "$src/host" && cd "$src/host" && ../source/configure --disable-tests --disable-samples --disable-extras \
    --disable-icuio --disable-layoutex >/dev/null && make -j"$jobs" >/dev/null)
  (mkdir -p "$src/wasm" && cd "$src/wasm" &&
   emconfigure ../source/configure --host=wasm32-unknown-linux --with-cross-build="$src/host" \
     --enable-static --disable-shared --disable-tools --disable-tests --disable-samples --disable-extras \
     --disable-icuio --disable-layoutex --with-data-packaging=archive --prefix=/usr >/dev/null &&
   mkdir -p lib && emmake make -j"$jobs" -C stubdata >/dev/null && emmake make -j"$jobs" -C common >/dev/null &&
   cp lib/libicuuc.a stubdata/libicudata.a "$P/lib/")
  mkdir -p "$P/include/unicode"
  cp "$src"/source/common/unicode/*.h "$P/include/unicode/"
  icu_version=${versions[icu]%%-*}
  pc icu-uc "$icu_version" "" "" "-licuuc -licudata"
  # The data: the character properties, the break rules and the Khmer
  # dictionary (the other scripts' dictionaries are loaded only for their own
  # text, which the game never shows).
  icupkg="$src/host/bin/icupkg"
  dat=$(ls "$src"/source/data/in/icudt*l.dat)
  name=$(basename "$dat" .dat)
  "$icupkg" -l "$dat" | grep -E '^(uprops|ucase|ubidi|ulayout|pnames|unames|nfc|nfkc|uemoji)\.|^brkitr/(root|en|km)\.res$|^brkitr/[a-z_]*\.brk$|^brkitr/khmerdict\.dict$|^(root|en|km|res_index|pool)\.res$|^brkitr/res_index\.res$|^brkitr/pool\.res$|^cnvalias\.icu$' \
    >"$work/icu-items.txt" || true
  mkdir -p "$work/icu-out" "$P/share/icu"
  "$icupkg" -x "$work/icu-items.txt" -d "$work/icu-out" "$dat"
  # The break iterator's table of dictionaries, which names one per script,
  # made anew with the Khmer one alone: the others (2.6 MB, Chinese and
  # Japanese most of it) would be read only for text the game never shows.
  cat >"$work/root.txt" <<'EOF'
root{
    boundaries{
        grapheme{"char.brk"}
        line{"line.brk"}
        line_loose{"line_loose.brk"}
        line_normal{"line_normal.brk"}
        sentence{"sent.brk"}
        title{"title.brk"}
        word{"word.brk"}
    }
    dictionaries{
        Khmr:process(dependency){"khmerdict.dict"}
    }
}
EOF
  LD_LIBRARY_PATH="$src/host/lib" "$src/host/bin/genrb" -q -d "$work/icu-out/brkitr" -s "$work" root.txt
  "$icupkg" -a "$work/icu-items.txt" -s "$work/icu-out" new "$P/share/icu/$name.dat"
}

echo "building the web libraries into $prefix" >&2
for pkg in "${packages[@]}"; do
  built "$pkg" && continue
  build_"${pkg//[-.]/_}" "$(unpack "$pkg")"
  finished "$pkg"
done

# The header-only libraries the game uses, from the host's own packages.
cp -r /usr/include/nlohmann /usr/include/CLI /usr/include/tweeny "$P/include/"

echo "$stamp" >"$P/versions"
touch "$P/done"
rm -rf "$prefix"
mv "$P" "$prefix"
# The pkg-config and CMake files name the prefix they were written in.
grep -rlF "$P" "$prefix/lib" --include="*.pc" --include="*.cmake" | xargs -r sed -i "s|$P|$prefix|g"
rm -rf "$work"
echo "$prefix"
