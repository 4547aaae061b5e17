#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/headless/HeadlessBackend.h"

namespace testing_support {

// A fresh headless engine for each test: in-memory store (or the one
// given), seeded random source, log kept in memory. Time moves only through
// Frame and Advance.
class HeadlessTest : public ::testing::Test {
 protected:
  explicit HeadlessTest(std::uint64_t seed = 1, std::unique_ptr<engine::IntStore> store = nullptr);
  ~HeadlessTest() override;
  // The engine goes before the derived fixture's members, which its
  // components may still use on their way out.
  void TearDown() override;

  engine::Engine& engine() { return *engine_; }
  engine::HeadlessBackend& backend() { return backend_; }
  engine::Log& log() { return engine_->log(); }
  engine::IntStore& store() { return engine_->store(); }

  // One frame of 1/60 s.
  void Frame();
  // Frames of 1/60 s until `seconds` more of game time have passed.
  void Advance(double seconds);
  // Taps the centre of the named active element, in the next frame.
  void Tap(const std::string& name);
  void HoldBackKey(bool held = true) { backend_.SetBackHeld(held); }
  engine::HostObject& Find(const std::string& name);

 private:
  engine::HeadlessBackend backend_;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
