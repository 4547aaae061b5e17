/*
 * Runs the app under a guard whose result becomes the exit code.
 */
#include <iostream>

#include "runner/App.h"
#include "runner/Guard.h"

int main(int argc, char** argv) {
  return runner::RunGuarded([&] { return runner::Main(argc, argv); }, std::cerr);
}
