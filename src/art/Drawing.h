#pragma once

#include "platform/render/Canvas.h"
#include "platform/render/GlyphMasks.h"
#include "platform/render/Shapes.h"

// The canvas, shapes and paints that the game's pictures are drawn with.
namespace art {

using render::Box;
using render::Canvas;
using render::Circle;
using render::GlyphMasks;
using render::Hex;
using render::Length;
using render::Mix;
using render::Polygon;
using render::RadialGradient;
using render::Rgba;
using render::RoundBox;
using render::Segment;
using render::VerticalGradient;

}  // namespace art
