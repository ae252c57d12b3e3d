#pragma once

#include "engine/storage/player_folder.h"
#include "engine/storage/temporary_folder.h"
#include "support/engine_test.h"

namespace lanternook {

/// For what a service must remember from one run to the next.
class RestartTest : public EngineTest {
protected:
    RestartTest() { PlayerFolder::Open(_folder.Path()); }

    void Restart() {
        ResetGlobals();
        PlayerFolder::Open(_folder.Path());
    }

private:
    TemporaryFolder _folder;
};

} // namespace lanternook
