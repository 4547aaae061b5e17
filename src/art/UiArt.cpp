/*
 * Paints the pictures of the game's interface: plates, backdrops, buttons, badges and icons.
 * DrawUiSprite looks a name up in one table and runs the painter it finds, which makes a canvas,
 * fills it shape by shape and returns it with its nine-slice border and its pixels per logical
 * pixel. A shape is a function giving the distance to its edge, below zero inside: the smaller of
 * two distances joins shapes, the larger keeps their overlap, and taking a number away grows one.
 * Later fills cover earlier ones, so the order of lines is the order of layers. The backdrops also
 * depend on the picture target in force.
 */
#include "art/UiArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "art/CardArt.h"
#include "art/Lettering.h"

namespace art {
namespace {

constexpr float kPi = 3.14159265f;
const Rgba kGold = Hex(0xd4a53a);
const Rgba kGoldLight = Hex(0xffe08a);
const Rgba kGoldDark = Hex(0x9c6f12);
const Rgba kWhite = Hex(0xffffff);

// Rotates a point about (cx, cy) by `radians`.
std::pair<float, float> Turn(float x, float y, float cx, float cy, float radians) {
  const float c = std::cos(radians), s = std::sin(radians);
  const float dx = x - cx, dy = y - cy;
  return {cx + dx * c - dy * s, cy + dx * s + dy * c};
}

// Gives the corners as x, y pairs, by turns on the outer and the inner radius. Five points make 10
// corners, 36 degrees apart, so 20 numbers. As y grows downwards, the default phase puts the first
// tip straight up.
std::vector<float> Star(float cx, float cy, int points, float outer, float inner, float phase = -kPi / 2) {
  std::vector<float> xy;
  for (int i = 0; i < points * 2; ++i) {
    const float r = i % 2 ? inner : outer;
    const float a = phase + i * kPi / points;
    xy.push_back(cx + r * std::cos(a));
    xy.push_back(cy + r * std::sin(a));
  }
  return xy;
}

// --- nine-slice plates ------------------------------------------------------

SpriteArt Plate(int size, float border, const std::function<void(Canvas&, Box)>& paint) {
  // The border must take in the rounded corners whole, because the middle of a nine-slice is what
  // stretches. Each plate below therefore passes a border larger than its inset and radius
  // together.
  SpriteArt art{Canvas(size, size), border, 2};
  paint(art.canvas, art.canvas.bounds());
  return art;
}

// The dark body reaches down to 78 and the face only to 70, so 8 pixels of dark show below as the
// button's thickness. The border of 36 covers the corners, which end at 2 + 30 = 32, and leaves a
// middle of 56 by 8 to stretch.
SpriteArt PillButton(std::uint32_t light, std::uint32_t base, std::uint32_t dark) {
  SpriteArt art{Canvas(128, 80), 36, 2};
  Canvas& c = art.canvas;
  const Box body{2, 2, 126, 78};
  c.Fill(body, [&](float x, float y) { return RoundBox(x, y, body, 30); }, Hex(dark));
  const Box face{2, 2, 126, 70};
  c.Fill(face, [&](float x, float y) { return RoundBox(x, y, face, 30); },
         VerticalGradient{face.y0, face.y1, Hex(light), Hex(base)});
  const Box gloss{12, 7, 116, 34};
  c.Fill(gloss, [&](float x, float y) { return RoundBox(x, y, gloss, 14); },
         VerticalGradient{gloss.y0, gloss.y1, kWhite.WithAlpha(0.45f), kWhite.WithAlpha(0.05f)});
  c.Stroke(body, [&](float x, float y) { return RoundBox(x, y, body, 30); }, 2, Hex(dark).WithAlpha(0.9f));
  return art;
}

SpriteArt FramedPlate(Rgba fill, Rgba edge, float edge_width, float radius) {
  return Plate(96, radius + 8, [=](Canvas& c, Box b) {
    const Box plate = b.Inset(2);
    c.Fill(plate, [&](float x, float y) { return RoundBox(x, y, plate, radius); }, fill);
    // The line moves in by half its width and its radius shrinks by as much, so the stroke stays
    // within the plate and follows its corners. With an edge of 3 and a radius of 18, it runs 1.5
    // inside with a radius of 16.5.
    const Box line = plate.Inset(edge_width / 2);
    c.Stroke(line, [&](float x, float y) { return RoundBox(x, y, line, radius - edge_width / 2); }, edge_width, edge);
  });
}

SpriteArt Panel() {
  return Plate(112, 40, [](Canvas& c, Box b) {
    const Box shadow = b.Inset(4);
    // The shadow is given the whole canvas to paint in, since it is blurred and moved 3 down, out
    // of its own box.
    c.Fill(b, [&](float x, float y) { return RoundBox(x, y - 3, shadow, 24); }, Hex(0x000000, 0.35f), 6);
    const Box edge = b.Inset(6);
    c.Fill(edge, [&](float x, float y) { return RoundBox(x, y, edge, 24); },
           VerticalGradient{edge.y0, edge.y1, kGoldLight, kGoldDark});
    const Box face = edge.Inset(6);
    c.Fill(face, [&](float x, float y) { return RoundBox(x, y, face, 19); },
           VerticalGradient{face.y0, face.y1, Hex(0xfff8e6), Hex(0xf1dfb4)});
    // The innermost line lies 6 + 6 + 5 = 17 from the side, with a radius of 14. Its corner ends
    // at 31, still within the border of 40. A larger inset or radius here has to be checked
    // against that border.
    const Box line = face.Inset(5);
    c.Stroke(line, [&](float x, float y) { return RoundBox(x, y, line, 14); }, 1.5f, kGold.WithAlpha(0.6f));
  });
}

SpriteArt PanelHeader() {
  return Plate(96, 28, [](Canvas& c, Box b) {
    const Box edge = b.Inset(2);
    c.Fill(edge, [&](float x, float y) { return RoundBox(x, y, edge, 18); }, kGold);
    const Box face = edge.Inset(4);
    c.Fill(face, [&](float x, float y) { return RoundBox(x, y, face, 14); },
           VerticalGradient{face.y0, face.y1, Hex(0xe04848), Hex(0x9c1c26)});
    // The gloss stops at the face's middle height, so only the upper half looks lit.
    const Box gloss{face.x0 + 6, face.y0 + 3, face.x1 - 6, face.cy()};
    c.Fill(gloss, [&](float x, float y) { return RoundBox(x, y, gloss, 10); }, kWhite.WithAlpha(0.14f));
  });
}

// --- backgrounds -----------------------------------------------------------

// A cheap repeatable grain, so that the felt does not look like flat plastic.
float Grain(int x, int y) {
  // Unsigned numbers wrap on overflow by the rules of the language, so the same pair gives the
  // same value each time. The low 16 bits are divided by 65535, which makes the result run from 0
  // to 1 with both ends possible.
  std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return float((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

// A backdrop at half a pixel per logical pixel, of the screen's own shape:
// 640x360 on the 16:9 screen, wider or taller with it.
Canvas Backdrop() {
  // The size is asked for at each call and not kept, so a painter that needs another shape of
  // screen puts its own target in place first, as past_felt does in the table below.
  const engine::Vec2 screen = render::PictureTarget::Screen();
  const float half = 0.5f;
  return Canvas(int(std::lround(screen.x * half)), int(std::lround(screen.y * half)));
}

SpriteArt TableFelt() {
  SpriteArt art{Backdrop(), 0, 0.5f};
  Canvas& c = art.canvas;
  const Box all = c.bounds();
  const float mx = all.cx(), h = all.height();
  // A distance of -1 everywhere means that each point is inside, which fills the whole canvas.
  // This is the wooden rim; the felt, 12 further in, covers the rest of it.
  c.Fill(all, [](float, float) { return -1.0f; }, VerticalGradient{0, h, Hex(0x6b3d1c), Hex(0x3a200e)});
  const Box felt = all.Inset(12);
  c.Fill(felt, [&](float x, float y) { return RoundBox(x, y, felt, 40); },
         [&](float x, float y) {
           const Rgba base = RadialGradient{mx, h / 2 - 10, 380, Hex(0x2f9a55), Hex(0x0f4a26)}(x, y);
           // The grain is centred on zero and scaled to at most 0.0175 either way. All three
           // channels get the same amount, so the felt changes in brightness and keeps its hue.
           // Cutting x and y to whole numbers gives one value to each unit square.
           const float g = (Grain(int(x), int(y)) - 0.5f) * 0.035f;
           return Rgba{base.r + g, base.g + g, base.b + g, 1};
         });
  c.Stroke(felt, [&](float x, float y) { return RoundBox(x, y, felt, 40); }, 2.5f, Hex(0x000000, 0.45f));
  const Box line = felt.Inset(10);
  c.Stroke(line, [&](float x, float y) { return RoundBox(x, y, line, 32); }, 1.2f, kGold.WithAlpha(0.75f));
  // The playing oval, faintly printed on the felt, the table's middle.
  c.Stroke(all, [&](float x, float y) { return (Length((x - mx) / 230, (y - h / 2) / 110) - 1) * 110; }, 1.5f,
           kWhite.WithAlpha(0.10f));
  return art;
}

SpriteArt MenuBackground() {
  SpriteArt art{Backdrop(), 0, 0.5f};
  Canvas& c = art.canvas;
  const float mx = c.bounds().cx(), my = c.bounds().cy() - 10;
  c.Fill(c.bounds(), [](float, float) { return -1.0f; },
         [mx, my](float x, float y) {
           // The glow and the rays share one centre, 10 above the canvas's middle, so the rays
           // seem to come out of the light.
           Rgba base = RadialGradient{mx, my, 420, Hex(0x4a2f96), Hex(0x120a30)}(x, y);
           // Soft rays from the middle: cos(12 a) of the direction's angle a,
           // as the real part of the unit direction raised to the twelfth.
           const float dx = x - mx, dy = y - my, r = std::max(Length(dx, dy), 1e-3f);
           // The unit direction is taken as a complex number; squaring it doubles its angle. The
           // lower limit on r avoids dividing zero by zero at the centre, where re and im both
           // become 0 and no ray is added.
           float re = dx / r, im = dy / r;
           for (int i = 0; i < 2; ++i) {  // squared twice: the fourth power
             // The new real part waits in t because the next line still needs the old one.
             const float t = re * re - im * im;
             im = 2 * re * im;
             re = t;
           }
           const float re4 = re, im4 = im;
           const float re8 = re4 * re4 - im4 * im4, im8 = 2 * re4 * im4;
           // The fourth power squared is the eighth, and the real part of the eighth times the
           // fourth is cos(12 a). It peaks 12 times in a turn, every 30 degrees. The negative half
           // is cut to zero here, as the even powers below would turn it into rays of its own.
           const float lit = std::max(0.0f, re8 * re4 - im8 * im4);
           const float c2 = lit * lit;
           // The sixth power of lit narrows the rays: full light adds 0.06, while half light adds
           // only a sixty-fourth of that. Green and blue get less below, so the rays are warm.
           const float ray = c2 * c2 * c2 * 0.06f;
           return Rgba{base.r + ray, base.g + ray * 0.8f, base.b + ray * 0.4f, 1};
         });
  // As many stars for each part of the screen as on the 16:9 one.
  const int stars = int(std::lround(40 * c.width() * c.height() / (640.0f * 360.0f)));
  // Place, size and strength come from Grain with the star's index and a different second number
  // for each, so the same screen size gives the same sky. The radius runs from 0.6 to 1.8, and the
  // box of 4 each way leaves room for the soft edge.
  for (int i = 0; i < stars; ++i) {
    const float x = Grain(i, 3) * float(c.width()), y = Grain(i, 7) * float(c.height()), r = 0.6f + Grain(i, 11) * 1.2f;
    c.Fill({x - 4, y - 4, x + 4, y + 4}, [&](float px, float py) { return Circle(px, py, x, y, r); },
           Hex(0xfff2c0, 0.35f + Grain(i, 13) * 0.4f), 1.5f);
  }
  return art;
}

SpriteArt Wheel() {
  SpriteArt art{Canvas(256, 256), 0, 1};
  Canvas& c = art.canvas;
  const float m = 128;
  c.Fill(c.bounds(), [&](float x, float y) { return Circle(x, y, m, m, 124); },
         RadialGradient{m - 30, m - 30, 200, kGoldLight, kGoldDark});
  c.Fill(c.bounds(), [&](float x, float y) { return Circle(x, y, m, m, 108); },
         [&](float x, float y) {
           // atan2 gives an angle from minus to plus half a turn; adding kPi makes it start at
           // zero, so that the cut to a whole number below rounds one way all round.
           const float a = std::atan2(y - m, x - m) + kPi;
           // An angle of 1.0 gives 1.0 / 6.283 * 16 = 2.5, so segment 2, a blue one. A full turn
           // could give 16, which is even like 0 and takes the same colour. The number of segments
           // must stay even for the colours to alternate where the circle closes.
           const int segment = int(a / (2 * kPi) * 16);
           const float r = Length(x - m, y - m) / 108;
           return Mix(segment % 2 ? Hex(0xd42b2b) : Hex(0x2b2b6e), Hex(0x000000), r * r * 0.35f);
         });
  for (int i = 0; i < 16; ++i) {
    // The spokes are a sixteenth of a turn apart and lie on the segments' edges, hiding the hard
    // change of colour there.
    const float a = i * kPi / 8;
    c.Fill(c.bounds(), [&](float x, float y) { return Segment(x, y, m, m, m + 108 * std::cos(a), m + 108 * std::sin(a), 1.8f); },
           kGold);
    // The studs sit half a segment further on, at 116, midway between the disc's edge at 108 and
    // the rim's at 124.
    const float bx = m + 116 * std::cos(a + kPi / 16), by = m + 116 * std::sin(a + kPi / 16);
    c.Fill({bx - 6, by - 6, bx + 6, by + 6}, [&](float x, float y) { return Circle(x, y, bx, by, 4); }, Hex(0xfff6d0));
  }
  // The hub is painted last, over the point where all the spokes meet.
  c.Fill(c.bounds(), [&](float x, float y) { return Circle(x, y, m, m, 30); },
         RadialGradient{m - 8, m - 8, 36, kGoldLight, kGoldDark});
  return art;
}

}  // namespace

// --- round buttons and badges ---------------------------------------------

void RoundButtonBase(Canvas& c, std::uint32_t light, std::uint32_t base, std::uint32_t rim) {
  // The width alone gives the centre for both directions, so the canvas has to be square. On 128,
  // m is 64 and r is 61; the shadow, 2 lower, then ends at 127, just within the canvas.
  const float m = c.width() / 2.0f, r = m - 3;
  c.Fill(c.bounds(), [&](float x, float y) { return Circle(x, y, m, m + 2, r); }, Hex(0x000000, 0.3f), 3);
  c.Fill(c.bounds(), [&](float x, float y) { return Circle(x, y, m, m, r); }, Hex(rim));
  c.Fill(c.bounds(), [&](float x, float y) { return Circle(x, y, m, m, r - 5); },
         RadialGradient{m - r * 0.3f, m - r * 0.4f, r * 1.4f, Hex(light), Hex(base)});
  // An ellipse is measured as a circle in stretched coordinates, then scaled back by its shorter
  // half-axis. The result is true in pixels across the short axis and only approximate elsewhere,
  // which is enough for a soft shine. The other ellipses in these pictures are made the same way.
  c.Fill(c.bounds(), [&](float x, float y) { return (Length((x - m) / (r * 0.62f), (y - m * 0.62f) / (r * 0.36f)) - 1) * r * 0.36f; },
         kWhite.WithAlpha(0.18f), 2);
}

SpriteArt RoundIcon(std::uint32_t light, std::uint32_t base, std::uint32_t rim,
                    const std::function<void(Canvas&, float m)>& icon) {
  // The icon is painted after the base and is handed the middle, 64, so that it can place its
  // parts around it.
  SpriteArt art{Canvas(128, 128), 0, 1};
  RoundButtonBase(art.canvas, light, base, rim);
  icon(art.canvas, 64);
  return art;
}

namespace {

constexpr std::uint32_t kBlueLight = kButtonBlueLight, kBlue = kButtonBlue, kBlueRim = kButtonBlueRim;

SpriteArt Gear() {
  return RoundIcon(kBlueLight, kBlue, kBlueRim, [](Canvas& c, float m) {
    c.Fill(c.bounds(),
           [&](float x, float y) {
             float d = Circle(x, y, m, m, 26);
             for (int i = 0; i < 8; ++i) {
               // The point is turned, not the tooth, so one upright box serves for all eight. A
               // point 30 to the right of the middle lands 30 above it at i = 6, three quarters of
               // a turn, and so falls inside the box. The tooth starts 18 from the middle, well
               // within the disc of 26, which leaves no gap between them.
               auto [tx, ty] = Turn(x, y, m, m, i * kPi / 4);
               d = std::min(d, RoundBox(tx, ty, {m - 7, m - 38, m + 7, m - 18}, 3));
             }
             // The larger of the gear's distance and the circle's negated one cuts the hole, so
             // the button's blue shows through.
             return std::max(d, -Circle(x, y, m, m, 11));
           },
           kWhite);
  });
}

SpriteArt Badge(std::uint32_t light, std::uint32_t base, Rgba ring, const std::string& word, bool rays,
                GlyphMasks& glyphs) {
  SpriteArt art{Canvas(180, 180), 0, 1};
  Canvas& c = art.canvas;
  const float m = 90;
  // The rays go first. Their valleys lie at 60, under the ring's radius of 66, so only the tips,
  // reaching 88, stand out around the badge.
  if (rays)
    c.Fill(c.bounds(), [&](float x, float y) { return Polygon(x, y, Star(m, m, 12, 88, 60)); },
           RadialGradient{m, m, 90, kGoldLight, kGold.WithAlpha(0.6f)});
  c.Fill(c.bounds(), [&](float x, float y) { return Circle(x, y, m, m + 3, 66); }, Hex(0x000000, 0.35f), 4);
  c.Fill(c.bounds(), [&](float x, float y) { return Circle(x, y, m, m, 66); },
         VerticalGradient{24, 156, Mix(ring, kWhite, 0.5f), ring});
  c.Fill(c.bounds(), [&](float x, float y) { return Circle(x, y, m, m, 57); },
         RadialGradient{m - 18, m - 22, 80, Hex(light), Hex(base)});
  c.Fill(c.bounds(), [&](float x, float y) { return (Length((x - m) / 40, (y - 62) / 20) - 1) * 20; },
         kWhite.WithAlpha(0.16f), 2);
  // The same word is written twice, first dark and moved by (1, 3), then white on top, which gives
  // it a shadow against the shine.
  Letter(c, glyphs, word, 40, true, m + 1, m + 3, Hex(0x000000, 0.45f));
  Letter(c, glyphs, word, 40, true, m, m, kWhite);
  return art;
}

SpriteArt Boom(GlyphMasks& glyphs) {
  SpriteArt art{Canvas(180, 180), 0, 1};
  Canvas& c = art.canvas;
  const float m = 90;
  c.Fill(c.bounds(), [&](float x, float y) { return Polygon(x, y, Star(m, m, 14, 88, 56, 0.1f)); },
         RadialGradient{m, m, 88, Hex(0xffa000), Hex(0xe53900)});
  // Tips of a 14-pointed star are 0.45 radians apart. Turning the inner star 0.2 further than the
  // outer one puts its tips close to the outer star's valleys, so the two outlines do not run side
  // by side.
  c.Fill(c.bounds(), [&](float x, float y) { return Polygon(x, y, Star(m, m, 14, 66, 44, 0.3f)); },
         RadialGradient{m, m, 66, Hex(0xfff59d), Hex(0xffc400)});
  Letter(c, glyphs, "BOOM!", 40, true, m + 2, m + 3, Hex(0x5d0b00, 0.6f));
  Letter(c, glyphs, "BOOM!", 40, true, m, m, Hex(0xc62000));
  return art;
}

SpriteArt Avatar(std::uint32_t light, std::uint32_t base) {
  SpriteArt art{Canvas(128, 128), 0, 1};
  Canvas& c = art.canvas;
  const float m = 64;
  c.Fill(c.bounds(), [&](float x, float y) { return Circle(x, y, m, m, 62); },
         VerticalGradient{0, 128, kGoldLight, kGoldDark});
  c.Fill(c.bounds(), [&](float x, float y) { return Circle(x, y, m, m, 56); },
         RadialGradient{m - 12, m - 18, 80, Hex(light), Hex(base)});
  const Rgba figure = Hex(0xffffff, 0.88f);
  c.Fill(c.bounds(), [&](float x, float y) { return Circle(x, y, m, 52, 21); }, figure);
  c.Fill(c.bounds(),
         [&](float x, float y) {
           // The shoulders are an ellipse whose top is at 112 - 34 = 78, 5 below the head's lowest
           // point at 73. It reaches past the face at the bottom, so the next line keeps only what
           // lies within the circle of 56 and leaves the gold ring clear.
           const float body = (Length((x - m) / 40, (y - 112) / 34) - 1) * 34;
           return std::max(body, Circle(x, y, m, m, 56));
         },
         figure);
  return art;
}

// A switch's track: green when lit, grey when not.
void SwitchTrack(Canvas& c, bool lit) {
  // The track is 56 high and its corners have a radius of 28, half of that, so its ends are half
  // circles.
  const Box track{3, 5, 125, 61};
  c.Fill(track, [&](float x, float y) { return RoundBox(x, y, track, 28); },
         lit ? VerticalGradient{5, 61, Hex(0x2e9e44), Hex(0x5fd36f)} : VerticalGradient{5, 61, Hex(0x7d7d85), Hex(0xb3b3bb)});
  c.Stroke(track, [&](float x, float y) { return RoundBox(x, y, track, 28); }, 2, Hex(0x000000, 0.25f));
}

SpriteArt Switch(bool on) {
  SpriteArt art{Canvas(128, 64), 0, 1};
  Canvas& c = art.canvas;
  SwitchTrack(c, on);
  // Both places are 32 from the middle. The knob's radius of 24 leaves 5 of track beyond it on
  // either side: 96 + 24 = 120 against 125, and 32 - 24 = 8 against 3.
  const float kx = on ? 96 : 32;
  c.Fill(c.bounds(), [&](float x, float y) { return Circle(x, y, kx, 36, 24); }, Hex(0x000000, 0.3f), 3);
  c.Fill(c.bounds(), [&](float x, float y) { return Circle(x, y, kx, 33, 24); },
         VerticalGradient{9, 57, kWhite, Hex(0xdcdce2)});
  return art;
}

// The speed switch, on the sound switch's track: one arrow for normal, two
// for fast, an arrow against a bar for off (straight to the end).
SpriteArt SpeedSwitch(int arrows, bool to_end) {
  SpriteArt art{Canvas(128, 64), 0, 1};
  Canvas& c = art.canvas;
  SwitchTrack(c, !to_end);
  const float width = 22, step = 20;
  // Centres the whole group on 64. Two arrows take 22 + 20 = 42, so the first starts at 43 and the
  // second at 63. One arrow with its bar counts as 32 and starts at 48.
  const float first = 64 - (width + step * float(arrows - 1) + (to_end ? 10 : 0)) / 2;
  for (int i = 0; i < arrows; ++i) {
    const float x0 = first + step * float(i);
    // The shadow, then the arrow. A plain variable for the lambda: clang
    // before 16 cannot capture a structured binding.
    for (const auto& shade : {std::pair{2.0f, Hex(0x000000, 0.3f)}, std::pair{0.0f, kWhite}}) {
      const float dy = shade.first;
      c.Fill(c.bounds(), [&](float x, float y) { return Polygon(x, y, {x0, 19 + dy, x0 + width, 33 + dy, x0, 47 + dy}) - 1; },
             shade.second);
    }
  }
  if (to_end) {
    // The bar is measured from the first arrow, so it fits only when there is a single one, as
    // speed_off has.
    const float bx = first + width + 4;
    const Box bar{bx, 19, bx + 7, 47};
    c.Fill(bar, [&](float x, float y) { return RoundBox(x, y, bar, 2); }, kWhite);
  }
  return art;
}

// A speedometer: an arc over a needle turned towards fast.
SpriteArt SpeedIcon() {
  SpriteArt art{Canvas(128, 128), 0, 1};
  Canvas& c = art.canvas;
  const float cx = 64, cy = 78;
  // The last term keeps what lies above cy + 6, so the ring becomes an arc that ends slightly
  // below the needle's pivot.
  c.Fill(c.bounds(), [&](float x, float y) { return std::max(std::fabs(Circle(x, y, cx, cy, 46)) - 7, y - cy - 6); },
         kWhite);
  c.Fill(c.bounds(), [&](float x, float y) { return Segment(x, y, cx, cy, cx + 30, cy - 30, 6); }, kWhite);
  c.Fill(c.bounds(), [&](float x, float y) { return Circle(x, y, cx, cy, 11); }, kWhite);
  return art;
}

SpriteArt Coin(GlyphMasks& glyphs) {
  SpriteArt art{Canvas(96, 96), 0, 1};
  Canvas& c = art.canvas;
  c.Fill(c.bounds(), [](float x, float y) { return Circle(x, y, 48, 48, 46); }, Hex(0xa8740f));
  // The face is smaller than the dark disc by 2 and sits 2 higher. The two meet at the top, and 4
  // pixels of dark are left at the bottom as the coin's edge.
  c.Fill(c.bounds(), [](float x, float y) { return Circle(x, y, 48, 46, 44); },
         RadialGradient{36, 32, 60, Hex(0xfff0a0), Hex(0xd9a21b)});
  c.Stroke(c.bounds(), [](float x, float y) { return Circle(x, y, 48, 46, 35); }, 2.5f, Hex(0xb07f14));
  Letter(c, glyphs, "៛", 46, true, 48, 46, Hex(0x9a6a0c));  // the riel sign
  return art;
}

SpriteArt Chip() {
  SpriteArt art{Canvas(128, 128), 0, 1};
  Canvas& c = art.canvas;
  const float m = 64;
  c.Fill(c.bounds(), [&](float x, float y) { return Circle(x, y, m, m + 3, 60); }, Hex(0x000000, 0.3f), 3);
  c.Fill(c.bounds(), [&](float x, float y) { return Circle(x, y, m, m, 60); }, Hex(0xc62828));
  for (int i = 0; i < 8; ++i)
    c.Fill(c.bounds(),
           [&](float x, float y) {
             // As with the gear's teeth, the point is turned so that one box paints all eight
             // marks. The box reaches out to the full radius of 60 with straight sides, and the
             // circle in the next line trims its outer corners to the chip's round edge.
             auto [tx, ty] = Turn(x, y, m, m, i * kPi / 4);
             return std::max(RoundBox(tx, ty, {m - 8, m - 60, m + 8, m - 42}, 2), Circle(x, y, m, m, 60));
           },
           kWhite);
  c.Stroke(c.bounds(), [&](float x, float y) { return Circle(x, y, m, m, 40); }, 3, kWhite.WithAlpha(0.9f));
  c.Fill(c.bounds(), [&](float x, float y) { return Circle(x, y, m, m, 34); },
         RadialGradient{m - 10, m - 10, 44, kGoldLight, kGold});
  return art;
}

SpriteArt Gift() {
  SpriteArt art{Canvas(128, 128), 0, 1};
  Canvas& c = art.canvas;
  const Box body{20, 54, 108, 120}, lid{14, 40, 114, 60};
  // The body is painted before the lid, which overlaps it from 54 to 60, and the ribbons go over
  // both.
  c.Fill(body, [&](float x, float y) { return RoundBox(x, y, body, 6); }, VerticalGradient{54, 120, Hex(0xe53935), Hex(0xa01818)});
  c.Fill(lid, [&](float x, float y) { return RoundBox(x, y, lid, 5); }, VerticalGradient{40, 60, Hex(0xff5a50), Hex(0xc62828)});
  const Box band_v{56, 40, 72, 120}, band_h{14, 46, 114, 56};
  c.Fill(band_v, [&](float x, float y) { return RoundBox(x, y, band_v, 2); }, VerticalGradient{40, 120, kGoldLight, kGold});
  c.Fill(band_h, [&](float x, float y) { return RoundBox(x, y, band_h, 2); }, VerticalGradient{46, 56, kGoldLight, kGold});
  // The bow: two loops and a knot.
  for (float side : {-1.0f, 1.0f})
    c.Fill(c.bounds(),
           [&](float x, float y) {
             // side places the loops' centres at 46 and 82. The next line takes a smaller ellipse
             // out of each one to leave it open, and the knot is painted afterwards where the
             // loops meet.
             const float loop = (Length((x - 64 - side * 18) / 20, (y - 28) / 13) - 1) * 13;
             return std::max(loop, -((Length((x - 64 - side * 18) / 10, (y - 28) / 5) - 1) * 5));
           },
           VerticalGradient{14, 42, kGoldLight, kGoldDark});
  c.Fill(c.bounds(), [](float x, float y) { return Circle(x, y, 64, 36, 8); }, kGold);
  return art;
}

using Painter = std::function<SpriteArt(GlyphMasks&)>;

// The table is built on the first call and kept. It holds functions, not pictures, so a picture
// costs nothing until its name is asked for. A new picture needs only an entry here, since both
// the lookup and the list of names read this table.
const std::map<std::string, Painter>& UiPictures() {
  static const std::map<std::string, Painter> kCatalogue{
      {"card_back", [](GlyphMasks&) { return SpriteArt{DrawCardBack(), 0, kCardDensity}; }},
      {"card_slot", [](GlyphMasks&) { return SpriteArt{DrawCardSlot(), 0, kCardDensity}; }},
      {"table_felt", [](GlyphMasks&) { return TableFelt(); }},
      {"past_felt", [](GlyphMasks&) {
         // The table of a past game, in its frame: of the 16:9 screen's shape, whatever this one's.
         const render::PictureTarget framed(render::PictureTarget::Resolution(), engine::kLogicalScreenSize);
         // The target named framed lasts until this return, so Backdrop reads the screen's size
         // while it is in place. As an unnamed temporary it would be gone before the felt was
         // painted.
         return TableFelt();
       }},
      {"menu_background", [](GlyphMasks&) { return MenuBackground(); }},
      {"wheel", [](GlyphMasks&) { return Wheel(); }},
      {"title_ribbon", [](GlyphMasks&) { return PanelHeader(); }},
      {"panel_header", [](GlyphMasks&) { return PanelHeader(); }},
      {"seat_frame", [](GlyphMasks&) { return FramedPlate(Hex(0x06170d, 0.55f), kGold, 3, 18); }},
      {"seat_frame_player", [](GlyphMasks&) { return FramedPlate(Hex(0x06170d, 0.55f), Hex(0x3fe0cf), 3, 18); }},
      {"label_frame", [](GlyphMasks&) { return FramedPlate(Hex(0x0b0b14, 0.78f), kGold.WithAlpha(0.9f), 2, 22); }},
      {"panel", [](GlyphMasks&) { return Panel(); }},
      {"panel_dark", [](GlyphMasks&) { return FramedPlate(Hex(0x05050c, 0.62f), kWhite.WithAlpha(0.16f), 2, 18); }},
      {"overlay", [](GlyphMasks&) { SpriteArt a{Canvas(8, 8), 0, 1}; a.canvas.Fill(a.canvas.bounds(), [](float, float) { return -1.0f; }, kWhite); return a; }},
      {"avatar_1", [](GlyphMasks&) { return Avatar(0xffb74d, 0xd9640f); }},
      {"avatar_2", [](GlyphMasks&) { return Avatar(0xc084fc, 0x6b21a8); }},
      {"avatar_3", [](GlyphMasks&) { return Avatar(0x7cc4ff, 0x1d5fb8); }},
      {"avatar_player", [](GlyphMasks&) { return Avatar(0x6ff0dc, 0x0f8a7d); }},
      {"win", [](GlyphMasks& g) { return Badge(0x6be07a, 0x12833a, kGold, "ឈ្នះ", true, g); }},               // win
      {"lose", [](GlyphMasks& g) { return Badge(0xff6b6b, 0xa3141e, Hex(0xc0c4cc), "ចាញ់", false, g); }},   // lose
      {"draw", [](GlyphMasks& g) { return Badge(0x6fb6ff, 0x1d4fa8, Hex(0xc0c4cc), "ស្មើ", false, g); }},   // draw
      {"boom", [](GlyphMasks& g) { return Boom(g); }},
      {"button_green", [](GlyphMasks&) { return PillButton(0x7ee07c, 0x2f9e3c, 0x1b6626); }},
      {"button_red", [](GlyphMasks&) { return PillButton(0xff7a6e, 0xd22f2f, 0x8a1616); }},
      {"button_blue", [](GlyphMasks&) { return PillButton(0x6fb6ff, 0x2466d0, 0x15397a); }},
      {"button_gold", [](GlyphMasks&) { return PillButton(0xffe48a, 0xe0a420, 0x946510); }},
      {"button_gray", [](GlyphMasks&) { return PillButton(0xc9c9d1, 0x8c8c96, 0x5a5a62); }},
      {"button_play", [](GlyphMasks&) {
         // This button is larger than the 128 that RoundIcon makes, so it builds its own canvas
         // and calls the base directly.
         SpriteArt a{Canvas(160, 160), 0, 1};
         RoundButtonBase(a.canvas, 0x7ef07a, 0x1e9a3a, 0xc9931e);
         // The triangle lies right of the centre on purpose: the mean of its corners is (66 + 112
         // + 66) / 3 = 81, close to the middle at 80, so it looks balanced.
         a.canvas.Fill(a.canvas.bounds(), [](float x, float y) { return Polygon(x, y, {66, 48, 112, 80, 66, 112}) - 4; }, kWhite);
         return a;
       }},
      {"button_close", [](GlyphMasks&) {
         return RoundIcon(0xff7a6e, 0xc62828, 0x6e1010, [](Canvas& c, float m) {
           c.Fill(c.bounds(), [&](float x, float y) { return std::min(Segment(x, y, m - 22, m - 22, m + 22, m + 22, 7),
                                                                      Segment(x, y, m - 22, m + 22, m + 22, m - 22, 7)); }, kWhite);
         });
       }},
      {"button_back", [](GlyphMasks&) {
         return RoundIcon(kBlueLight, kBlue, kBlueRim, [](Canvas& c, float m) {
           c.Fill(c.bounds(), [&](float x, float y) { return std::min({Segment(x, y, m - 24, m, m + 24, m, 7),
                                                                       Segment(x, y, m - 24, m, m - 4, m - 20, 7),
                                                                       Segment(x, y, m - 24, m, m - 4, m + 20, 7)}); }, kWhite);
         });
       }},
      {"button_full_screen", [](GlyphMasks&) {
         // Four corners pointing out, as a screen's full-screen control has.
         return RoundIcon(kBlueLight, kBlue, kBlueRim, [](Canvas& c, float m) {
           c.Fill(c.bounds(), [&](float x, float y) {
             float d = 1e9f;
             for (float sx : {-1.0f, 1.0f})
               for (float sy : {-1.0f, 1.0f}) {
                 // Each corner is 25 from the middle both ways, and its two arms run 17 back
                 // towards it. With arms 6.5 thick to each side, neighbouring corners stay 3
                 // apart: 65.5 against 62.5.
                 const float cx = m + sx * 25, cy = m + sy * 25;
                 d = std::min({d, Segment(x, y, cx, cy, cx - sx * 17, cy, 6.5f), Segment(x, y, cx, cy, cx, cy - sy * 17, 6.5f)});
               }
             return d;
           }, kWhite);
         });
       }},
      {"button_settings", [](GlyphMasks&) { return Gear(); }},
      {"button_rate", [](GlyphMasks&) {
         return RoundIcon(kBlueLight, kBlue, kBlueRim, [](Canvas& c, float m) {
           // A five-pointed star reaches further up than down from its centre, so the centre is
           // set 2 lower to bring the figure nearer the button's middle.
           c.Fill(c.bounds(), [&](float x, float y) { return Polygon(x, y, Star(m, m + 2, 5, 34, 15)) - 2; },
                  VerticalGradient{30, 100, kGoldLight, kGold});
         });
       }},
      {"button_more", [](GlyphMasks&) {
         return RoundIcon(kBlueLight, kBlue, kBlueRim, [](Canvas& c, float m) {
           for (float dx : {-15.0f, 15.0f})
             for (float dy : {-15.0f, 15.0f}) {
               // Tiles 22 wide with centres 30 apart leave a gap of 8 between them.
               const Box b{m + dx - 11, m + dy - 11, m + dx + 11, m + dy + 11};
               c.Fill(b, [&](float x, float y) { return RoundBox(x, y, b, 4); }, kWhite);
             }
         });
       }},
      {"icon_sound", [](GlyphMasks&) {
         SpriteArt a{Canvas(128, 128), 0, 1};
         Canvas& c = a.canvas;
         c.Fill(c.bounds(), [](float x, float y) { return Polygon(x, y, {22, 48, 42, 48, 70, 24, 70, 104, 42, 80, 22, 80}) - 2; }, kWhite);
         for (float r : {20.0f, 36.0f})
           c.Fill(c.bounds(), [&](float x, float y) {
             // Each wave is a ring 8 thick, kept only to the right of x 80 and within 0.8 of its
             // radius above and below the middle. That is 16 for the small wave and 28.8 for the
             // large one, so the arcs widen with distance.
             return std::max(std::fabs(Circle(x, y, 72, 64, r)) - 4, std::max(80 - x, std::fabs(y - 64) - r * 0.8f)); }, kWhite);
         return a;
       }},
      {"icon_music", [](GlyphMasks&) {
         // Two beamed quavers: tilted oval heads, their stems and the beam.
         SpriteArt a{Canvas(128, 128), 0, 1};
         Canvas& c = a.canvas;
         auto head = [](float x, float y, float cx, float cy) {
           // Turning the point one way tilts the oval the other way, so each head's right end is
           // raised, on the side where its stem stands.
           const auto [tx, ty] = Turn(x, y, cx, cy, 0.35f);
           return (Length((tx - cx) / 17, (ty - cy) / 12) - 1) * 12;
         };
         c.Fill(c.bounds(), [&](float x, float y) {
           // The stems rise 14 right of the heads' centres, inside their half-width of 17, and end
           // within the beam, so that the joined shape has no gaps.
           return std::min({head(x, y, 38, 96), head(x, y, 94, 84), Segment(x, y, 52, 92, 52, 28, 4),
                            Segment(x, y, 108, 80, 108, 16, 4), Polygon(x, y, {48, 22, 112, 8, 112, 26, 48, 40})});
         }, kWhite);
         return a;
       }},
      {"gift", [](GlyphMasks&) { return Gift(); }},
      {"switch_on", [](GlyphMasks&) { return Switch(true); }},
      {"switch_off", [](GlyphMasks&) { return Switch(false); }},
      {"icon_speed", [](GlyphMasks&) { return SpeedIcon(); }},
      {"speed_normal", [](GlyphMasks&) { return SpeedSwitch(1, false); }},
      {"speed_fast", [](GlyphMasks&) { return SpeedSwitch(2, false); }},
      {"speed_off", [](GlyphMasks&) { return SpeedSwitch(1, true); }},
      {"coin", [](GlyphMasks& g) { return Coin(g); }},
      {"chip", [](GlyphMasks&) { return Chip(); }},
  };
  return kCatalogue;
}

}  // namespace

// The painter runs anew at each call and nothing is kept, so a caller that needs the picture again
// should hold on to it. An unknown name gives nullopt.
std::optional<SpriteArt> DrawUiSprite(const std::string& name, GlyphMasks& glyphs) {
  const auto& catalogue = UiPictures();
  auto it = catalogue.find(name);
  if (it == catalogue.end()) return std::nullopt;
  return it->second(glyphs);
}

// The map keeps its keys sorted, so the names come in alphabetical order, not in the order of the
// table's text.
std::vector<std::string> UiSpriteNames() {
  std::vector<std::string> names;
  for (const auto& [name, paint] : UiPictures()) names.push_back(name);
  return names;
}

SpriteArt DrawPlainPanel() {
  return Plate(64, 24, [](Canvas& c, Box b) {
    const Box plate = b.Inset(1);
    c.Fill(plate, [&](float x, float y) { return RoundBox(x, y, plate, 20); }, kWhite);
  });
}

// Stands outside the table and needs no name and no glyphs, so it can be painted without any
// lettering.
SpriteArt DrawFallback() {
  return Plate(64, 22, [](Canvas& c, Box b) {
    const Box plate = b.Inset(1);
    c.Fill(plate, [&](float x, float y) { return RoundBox(x, y, plate, 16); },
           VerticalGradient{plate.y0, plate.y1, Hex(0xb8bcc8), Hex(0x858a99)});
    c.Stroke(plate.Inset(1), [&](float x, float y) { return RoundBox(x, y, plate.Inset(1), 15); }, 2, Hex(0xffffff, 0.35f));
  });
}

}  // namespace art
