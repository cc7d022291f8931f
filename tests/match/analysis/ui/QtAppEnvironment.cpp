/*
 * Registers the Qt application environment during static initialisation, before the tests run.
 */
#include "support/QtTestApp.h"

namespace {
const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new quendara::test::QtAppEnvironment("test_match_analysis_ui"));
}  // namespace
