/*
 * Keeps one offscreen application alive while all the tests run.
 */
#include <gtest/gtest.h>

#include "tests/support/form_driver.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  const forms::TApplication application = support::OffscreenApplication();
  return RUN_ALL_TESTS();
}
