#pragma once

#include <cstdint>
#include <optional>

#include "platform/engine/Component.h"

namespace engine {
class Text;
}

namespace app {

// A money display that counts to each new amount instead of jumping to it,
// with the coin sound when the money rises. It sits on the text's host; the
// first amount it is given shows at once.
class MoneyReadout final : public engine::Component {
 public:
  // Shows `money` on `text` through the readout on its host, or at once
  // when the host has none.
  static void Show(engine::Text& text, std::int64_t money);

  void Show(std::int64_t money);

 private:
  void Write(std::int64_t money);

  std::optional<std::int64_t> shown_;  // the amount the text reads now
};

}  // namespace app
