# Sourced by the web build's scripts: what Debian's emscripten needs to run.
# Its JavaScript tools find their modules (acorn, terser ...) among Debian's
# own node modules, which a node installed elsewhere does not look in.
export NODE_PATH=/usr/share/nodejs
