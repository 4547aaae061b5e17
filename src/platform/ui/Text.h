/*
 * Keeps a string with its size, alignment and weight, and reports changes made through the setters
 * by way of Graphic's Changed.
 */
#pragma once

#include <string>

#include "platform/ui/Graphic.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

// A text element: UTF-8 text fitted inside the host's rectangle.
class Text final : public Graphic {
 public:
  // Unlike an Image, text starts out not catching the pointer.
  Text() : Graphic(false) {}
  explicit Text(std::string text, float font_size = 28, Color color = {}, TextAlign align = TextAlign::Center)
      : Graphic(false), text_(std::move(text)), font_size_(font_size), align_(align) {
    // The colour is private to Graphic, whose constructor does not take one.
    set_color(color);
  }

  const std::string& text() const { return text_; }
  void set_text(std::string text) {
    // Setting the same text again reports no change; the other setters here report one every time.
    if (text == text_) return;
    text_ = std::move(text);
    Changed();
  }
  float fontSize() const { return font_size_; }
  void set_fontSize(float size) {
    font_size_ = size;
    Changed();
  }
  TextAlign align() const { return align_; }
  void set_align(TextAlign align) {
    align_ = align;
    Changed();
  }
  bool bold() const { return bold_; }
  void set_bold(bool bold) {
    bold_ = bold;
    Changed();
  }

 private:
  std::string text_;
  float font_size_ = 28;
  TextAlign align_ = TextAlign::Center;
  bool bold_ = false;
};

}  // namespace engine
