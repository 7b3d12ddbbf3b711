// The process exits while a host thread is still inside a request: the exit handlers leave
// everything a request touches alone, so the request finishes, every export still answers
// whole and the process ends normally. A program of its own, with the module linked in.
#include <gtest/gtest.h>

#include "exit_scene.h"
#include "frame_support.h"

namespace {

// Before any of the program's static objects is made, so that this handler runs after the
// exit handlers of every one of them, the module's among them.
__attribute__((constructor(101))) void registerBeforeTheModule() { std::atexit(exittest::letTheWorkerFinish); }

TEST(ProcessExit, RequestInsideTheModuleFinishesAndEveryExportAnswers) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const exittest::Exports linked{GetAttributeCalculation, GetAttributeCalcDataCategory, GetInformation,
                                   DllRegisterServer, DllUnregisterServer};
    EXPECT_EXIT(exittest::exitWithARequestInside(linked, testing::TempDir() + "exit_registry.reg"),
                testing::ExitedWithCode(0), "every answer whole");
}

}  // namespace
