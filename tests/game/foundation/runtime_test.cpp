/*
 * Drives the frame loop, the delays and the object pool step by step. Handlers made by Note add
 * their letters to one shared string, so the order of the calls and any unusual frame time can be
 * read from that string alone. Focus and quit are raised through Application, to show that the
 * loop passes them on to its own lists.
 */
#include "engine/app/application.h"
#include "engine/ui/image.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/runtime/coroutine_manager.h"
#include "game/foundation/runtime/game_loop.h"
#include "game/foundation/runtime/game_object_pool.h"
#include "game/foundation/runtime/resources_manager.h"
#include "support/game_test.h"

namespace lanternook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class GameLoopTest : public GameTest {
protected:
    /// A per-frame handler that notes its letter, and the frame's time after it when that is not one frame's worth.
    GameLoop::FrameHandler Note(char letter, const Action& then = {}) {
        // The letter is added before the follow-up action runs, so a handler that throws is heard
        // all the same.
        return Unbound([&heard = heard, letter, then](float delta) {
            heard += letter;
            if (delta != FrameTime)
                heard += std::to_string(static_cast<int>(delta));
            then();
        });
    }

    GameLoop& loop = Node::Create("services").AddComponent<GameLoop>();
    std::string heard;
};

TEST_F(GameLoopTest, AHandlerThatLeavesOrJoinsDuringAFrameDoesSoFromTheNext) {
    // The lambda holds leaver by reference and reads it only when a frame runs, after its
    // initialisation is complete.
    const GameLoop::FrameHandler leaver = Note('B', Unbound([&] {
                                                   loop.UnSubscribe(leaver);
                                                   loop.Subscribe(Note('C'));
                                               }));
    const GameLoop::FrameHandler twice = Note('A');
    loop.Subscribe(twice);
    loop.Subscribe(leaver);
    loop.Subscribe(Note('D'));
    loop.Subscribe(twice);

    Frame();
    // B leaves without costing D its turn, and C, which joined meanwhile, first runs in the next
    // frame, behind the others. A was subscribed twice and is called at both places.
    EXPECT_EQ(std::exchange(heard, {}), "ABDA");
    Frame();
    EXPECT_EQ(heard, "ADAC");
}

TEST_F(GameLoopTest, AnErrorEndsOnlyThatFramesDispatch) {
    int stumbles = 0;
    loop.Subscribe(Note('A'));
    loop.Subscribe(Note('B', Unbound([&] {
                            if (++stumbles == 1)
                                throw std::runtime_error("tripped over the yarn");
                        })));
    loop.Subscribe(Note('C'));

    // The throw from B keeps C from running in this frame, but all three stay subscribed, so the
    // next frame adds A, B and C.
    Frame();
    EXPECT_THAT(TakeErrors(), ElementsAre("tripped over the yarn"));
    Frame();
    EXPECT_EQ(heard, "ABABC");
}

TEST_F(GameLoopTest, WithTimeStoppedFramesReadZeroAndOnlyOneFrameDelaysRun) {
    loop.Subscribe(Note('F'));
    Time::SetScale(0);
    CoroutineManager::Delay(Unbound([&] { heard += 'D'; }), 0.5f);
    CoroutineManager::DelayOneFrame(Unbound([&] { heard += 'N'; }));
    CoroutineManager::DelayOneFrame(nullptr);
    Wait(2);
    // The handler notes F and a zero frame time, then the one-frame delay adds N, and the next F
    // opens the second frame. The null action is accepted.
    EXPECT_EQ(heard.substr(0, 4), "F0NF");
    EXPECT_EQ(heard.find('D'), std::string::npos);

    heard.clear();
    Time::SetScale(1);
    // The stopped time did not count towards the delay, so its full half second starts here. That
    // is thirty frames, and D runs in the last of them, after the frame handler.
    Wait(0.5f);
    std::string thirtyFramesThenTheDelay(30, 'F');
    thirtyFramesThenTheDelay += 'D';
    EXPECT_EQ(heard, thirtyFramesThenTheDelay);

    heard.clear();
    // Even a delay of zero waits for the next frame.
    CoroutineManager::Delay(Unbound([&] { heard += 'Z'; }), 0);
    EXPECT_EQ(heard, "");
    Frame();
    EXPECT_EQ(heard, "FZ");
}

TEST_F(GameLoopTest, FocusAndQuitEachCallTheirOwnList) {
    loop.SubscribeApplicationFocusOut(Unbound([&] {
        heard += "out ";
        loop.SubscribeApplicationFocusIn(Unbound([&] { heard += "in "; }));
    }));
    loop.SubscribeApplicationQuit(Unbound([&] { heard += "quit"; }));
    Frame();

    Application::SetFocus(false);
    Application::SetFocus(true);
    // Quitting() gives the action, and the second pair of parentheses calls it.
    Application::Quitting()();
    EXPECT_EQ(heard, "out in quit");
}

using RuntimeTest = GameTest;

TEST_F(RuntimeTest, PooledObjectsAreMadeUnderTheParentAndNamedWhenReturnedTwice) {
    Node& holder = Node::Create("holder");
    const Prefab marker("marker", [](Node& root) { root.AddComponent<Image>(); });
    GameObjectPool<Image> pool;
    pool.Initialize(marker, {.initialCapacity = 1, .parent = holder, .createInactive = true});
    ASSERT_EQ(holder.Children().size(), 1u);
    const Ref<Node> first = holder.Children().front();
    EXPECT_FALSE(first->IsActive());

    const Ref<Image> taken = pool.GetObject();
    // The node made in advance is the one handed out, so the initial capacity is used before
    // anything new is made.
    EXPECT_EQ(&taken->GetNode(), first.Get());
    pool.ReturnObject(taken);
    EXPECT_THAT([&] { pool.ReturnObject(taken); },
                testing::ThrowsMessage<std::logic_error>(
                    testing::StrEq("GameObject Pool: Same object returned more than once: marker")));
}

TEST_F(RuntimeTest, AMissingResourceComesBackEmpty) {
    // A resource that is not found gives an empty result and no exception, so callers have to test
    // it before use.
    EXPECT_TRUE(ResourcesManager::GetPrefab("ToastMessage"));
    EXPECT_FALSE(ResourcesManager::GetPrefab("NoSuchPrefab"));
    EXPECT_TRUE(ResourcesManager::GetScriptableObject<AudioManagerScriptableObject>("AudioManagerScriptableObject"));
    EXPECT_FALSE(ResourcesManager::GetScriptableObject<AudioManagerScriptableObject>("NoSuchObject"));
}

} // namespace
} // namespace lanternook
