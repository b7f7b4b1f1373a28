/*
 * Resets the headless platform and game state for each test, and opens the display for screen
 * tests.
 */
#include "support/game_fixture.h"

#include "flow/startup.h"
#include "flow/startup_state.h"
#include "model/init_game_types.h"
#include "platform/headless.h"

GameState& freshGame() {
    plat::headless::InitHeadless();
    // Registrations last for the whole process; once is enough.
    static const int missing = registerMainModuleFiles();
    (void)missing;
    initGameTypes();
    return GameState::createFresh();
}

void ScreenFixture::SetUp() {
    GameFixture::SetUp();
    ASSERT_TRUE(openGameDisplay(0));
    // This is called after the display opens and replaces any limits set before it.
    plat::headless::SetLimits(600000, 20000);
}

void ScreenFixture::TearDown() { plat::headless::OnFlip(nullptr); }
