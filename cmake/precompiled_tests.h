// As precompiled_game.h, for the tests.

#define GTEST_HAS_PTHREAD 1  // as on their command line

#include <gmock/gmock.h>

#include <fstream>

#include "precompiled_game.h"
