// When the portal's step note paints while a step moves its bar.
#include <gtest/gtest.h>

#include <string>

#include "career/portal/NotePacing.h"

using namespace quendara;

namespace {

// A new note paints at once whenever it comes; the same note's moves paint
// once a screen frame has passed; a hidden note paints again when it comes back.
TEST(NotePacing, ANewNotePaintsAtOnceAndTheSameNoteOnceAFrame) {
    struct Step {
        const char* what;
        const char* note;
        long long atMs;
        bool paints;
    };
    const Step steps[] = {
        {"the first note", "Training", 0, true},
        {"its bar moves within the frame", "Training", 5, false},
        {"and again", "Training", 15, false},
        {"a frame after it painted", "Training", 16, true},
        {"another note within the frame", "Injuries", 17, true},
        {"the first note back within the frame", "Training", 18, true},
    };
    NotePacing pacing;
    for (const Step& s : steps) EXPECT_EQ(pacing.paintNow(s.note, s.atMs), s.paints) << s.what;
    pacing.reset();
    EXPECT_TRUE(pacing.paintNow("Training", 19)) << "hidden, then shown again";
}

}  // namespace
