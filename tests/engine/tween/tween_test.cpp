/*
 * Checks tweens of node properties and the sequences built from them, by advancing time in known
 * steps and comparing values and callbacks. Callbacks append a word to a shared list, so its
 * contents show what ran, how often and in what order. The easing curves are also checked by
 * themselves.
 */
#include "engine/scene/node.h"
#include "support/engine_test.h"

namespace lanternook {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Tweens : public EngineTest {
protected:
    Action Note(std::string text) {
        return Unbound([&notes = notes, text] { notes.push_back(text); });
    }
    float X() const { return node->LocalPosition().x; }

    const Ref<Node> node = Node::Create("node");
    const Ref<Node> other = Node::Create("other");
    std::vector<std::string> notes;
};

TEST_F(Tweens, ATweenIsOutQuadFromWhereItStartsAndLandsExactly) {
    node->Hide();
    node->LocalMoveXTo(0.3f, 1).Delay(1).OnComplete(Note("complete")).OnKill(Note("kill"));
    // The start is read when the delay ends, not when the tween is made. Halfway, OutQuad has
    // covered 0.75 of the 100, and 100.3 - 75 = 25.3.
    node->SetLocalX(100.3f);
    Wait(1.5f);
    EXPECT_NEAR(X(), 25.3f, 0.01f);
    Wait(0.5f);
    EXPECT_EQ(X(), 0.3f);
    EXPECT_THAT(notes, ElementsAre("complete", "kill"));
}

TEST_F(Tweens, OfTwoOnOnePropertyTheLaterWins) {
    node->LocalMoveXTo(10, 2);
    node->LocalMoveXTo(-10, 1);
    Wait(1);
    EXPECT_EQ(X(), -10);
    // The earlier tween was overruled, not killed, so its second half still brings the node to 10.
    Wait(1);
    EXPECT_EQ(X(), 10);
}

TEST_F(Tweens, ATimelinePlaysTheSameAtAnyFrameRate) {
    // The move runs from 0.1 s to 0.35 s and the joined scale from 0.2 s to 0.3 s. At 0.15 s x is
    // 0.05 / 0.25 of 10, or 2. A frame of a third of a second spans several callbacks, yet each
    // has to see x as of its own time.
    for (const float frame : {1 / 120.f, 1 / 3.f}) {
        node->SetLocalX(0);
        const auto noteX = Unbound([&] { notes.push_back(std::to_string(std::lround(X()))); });
        const TweenHandle sequence = Sequence()
                                         .Wait(0.1f)
                                         .Append(node->LocalMoveXTo(10, 0.25f).Ease(Ease::Linear))
                                         .Join(other->ScaleTo(2, 0.1f).Delay(0.1f).OnComplete(Note("joined")))
                                         .Then(Note("appended"))
                                         .At(0.35f, Note("inserted"))
                                         .At(0.15f, noteX)
                                         .Insert(0.5f, node->LocalMoveXTo(20, 0.1f).Ease(Ease::Linear))
                                         .Then(noteX)
                                         .At(0.55f, noteX);
        while (sequence.IsActive())
            Frame(frame);
        EXPECT_THAT(std::exchange(notes, {}), ElementsAre("2", "joined", "appended", "inserted", "15", "20"));
    }
}

TEST_F(Tweens, AnEmptySequenceCompletesAtTheNextStep) {
    Sequence().Then(Note("then")).OnComplete(Note("complete"));
    Sequence().OnComplete(Note("empty"));
    EXPECT_THAT(notes, IsEmpty());
    Time::SetScale(0);
    Frame();
    EXPECT_THAT(notes, ElementsAre("then", "complete", "empty"));
}

TEST_F(Tweens, AnEaseWarpsAWholeSequence) {
    // Halfway through the 2 s, OutQuad gives 0.75, or 1.5 s into the steps, which is the middle of
    // the move.
    Sequence().Wait(1).Append(node->LocalMoveXTo(10, 1).Ease(Ease::Linear)).Ease(Ease::OutQuad);
    Wait(1);
    EXPECT_NEAR(X(), 5, 0.01f);
}

TEST_F(Tweens, LoopsRepeatTheirLeadInAndCallbacksOrComeBack) {
    Sequence().Delay(0.5f).Append(node->LocalMoveXTo(10, 0.5f)).Then(Note("lap")).Loop(3);
    Sequence().Append(other->LocalMoveXTo(10, 1).Ease(Ease::Linear)).Loop(Forever, LoopType::Yoyo);
    // A lap lasts 1 s with its delay, so the second one is still waiting at the start value. The
    // yoyo is a quarter of the way back, at 7.5; at 4.25 s it is on its fifth lap, going out again
    // at 2.5.
    Wait(1.25f);
    EXPECT_EQ(X(), 0);
    EXPECT_NEAR(other->LocalPosition().x, 7.5f, 0.01f);
    Wait(3);
    EXPECT_EQ(X(), 10);
    EXPECT_NEAR(other->LocalPosition().x, 2.5f, 0.01f);
    EXPECT_THAT(notes, ElementsAre("lap", "lap", "lap"));
}

TEST_F(Tweens, AnEndlessStepHoldsNothingUpAndPlaysOn) {
    const Tween spin = node->SpinBy(360, 10).Ease(Ease::Linear).Loop();
    Sequence().Wait(0.5f).Append(spin).OnComplete(Note("complete"));
    Wait(0.5f);
    // The endless step adds no length, so the sequence completes as the spin begins. The spin then
    // plays on by itself: 1 s of its 10 s is 36 degrees.
    EXPECT_THAT(notes, ElementsAre("complete"));
    Wait(1);
    spin.Kill();
    Wait(1);
    EXPECT_NEAR(node->Rotation(), 36, 0.1f);
}

TEST_F(Tweens, KillingByTargetSparesStepsButNotASequenceOfThatTarget) {
    node->ScaleTo(2, 1).OnComplete(Note("free")).OnKill(Note("killed"));
    Sequence().Append(node->LocalMoveXTo(10, 1));
    Sequence(node).Wait(1).Then(Note("targeted"));
    // The second call must not run the kill callback again. The move is a step of a sequence
    // without a target, so it goes on.
    KillTweens(node);
    KillTweens(node);
    Wait(1);
    EXPECT_EQ(X(), 10);
    EXPECT_THAT(notes, ElementsAre("killed"));
}

TEST_F(Tweens, CompletingRunsEveryCallbackOnceEvenFromWithin) {
    // Declared first because the callbacks refer to it. One of them completes the sequence while
    // it is being stepped, the other asks again during that completion.
    TweenHandle sequence;
    const auto complete = Unbound([&] { sequence.Complete(); });
    sequence = Sequence()
                   .Then(complete)
                   .Append(node->LocalMoveXTo(10, 5))
                   .Then(Note("then"))
                   .Then(complete)
                   .OnComplete(Note("complete"));
    Frame();
    EXPECT_EQ(X(), 10);
    EXPECT_THAT(notes, ElementsAre("then", "complete"));
}

TEST_F(Tweens, WhatLosesItsTargetDiesQuietlyOrIsSkipped) {
    node->ScaleTo(2, 1).OnComplete(Note("free")).OnKill(Note("free killed"));
    Sequence(node).Wait(1).Then(Note("targeted"));
    Sequence().Append(node->ScaleTo(2, 0.5f)).Then(Note("endless")).Loop();
    Sequence().Append(node->ScaleTo(2, 0.5f)).Append(other->LocalMoveXTo(10, 0.5f)).Then(Note("rest"));
    // Sequences without a target skip the steps whose node is gone, so the other node still moves.
    // The loop, whose one tween is lost, does not reach its callback.
    node->Destroy();
    Wait(1);
    EXPECT_EQ(other->LocalPosition().x, 10);
    EXPECT_THAT(notes, ElementsAre("rest"));
}

TEST_F(Tweens, AnErrorInACallbackIsReportedAndTheSequenceGoesOn) {
    Sequence().Then([] { throw std::runtime_error("oops"); }).Then(Note("after")).OnComplete(Note("complete"));
    Frame();
    EXPECT_THAT(notes, ElementsAre("after", "complete"));
    EXPECT_THAT(TakeErrors(), ElementsAre("oops"));
}

TEST_F(Tweens, APendingCallbackKeepsItsOwnerAliveAndNoLonger) {
    struct Animation : Object {
        void Finish() {}
        TweenHandle sequence;
    };
    auto animation = New<Animation>();
    const Ref<Animation> handle = animation;
    animation->sequence = Sequence().Wait(1).Then(animation->Bind(&Animation::Finish));
    // The handle does not own the animation. From here the pending callback keeps it alive, and
    // lets go once it has run.
    animation.reset();
    Wait(0.5f);
    EXPECT_TRUE(handle);
    Wait(0.5f);
    EXPECT_FALSE(handle);
}

TEST_F(Tweens, APunchGoesOutAndBackOnceAndAShakeEndsWhereItBegan) {
    node->PunchScale(0.5f, 0.3f);
    other->ShakePosition(9, 0.3f, {.vibrato = 20});
    std::vector<float> scales;
    float farthest = 0;
    for (int frame = 0; frame < 18; ++frame) {
        Frame();
        scales.push_back(node->Scale().x);
        farthest = std::max(farthest, other->LocalPosition().Length());
    }
    const auto peak = std::ranges::max_element(scales);
    EXPECT_NEAR(*peak, 1.5f, 0.001f);
    // Rising up to the peak and falling after it rules out a second swing.
    EXPECT_TRUE(std::is_sorted(scales.begin(), peak) && std::is_sorted(peak, scales.end(), std::greater()));
    EXPECT_EQ(scales.back(), 1);
    EXPECT_THAT(farthest, testing::AllOf(testing::Gt(3), testing::Le(9)));
    EXPECT_EQ(other->LocalPosition(), Vec2{});
}

TEST_F(Tweens, RotationTakesTheShortWayAndAPathAnEvenPace) {
    node->SetRotation(350);
    node->RotateTo(10, 1).Ease(Ease::Linear);
    other->FollowLocalPath({{1, 0}, {10, 0}}, 1).Ease(Ease::Linear);
    Wait(0.5f);
    // The short way from 350 to 10 passes 360 at half time; the long way would pass 180.
    EXPECT_NEAR(std::remainder(node->Rotation(), 360.f), 0, 0.01f);
    // Legs of 1 and 9 units at an even pace give 5 at half time; equal time for each leg would
    // give 1.
    EXPECT_NEAR(other->LocalPosition().x, 5, 0.3f);
    Wait(0.5f);
    EXPECT_EQ(other->LocalPosition(), (Vec2{10, 0}));
}

TEST(Easing, MatchesTheStandardValues) {
    // The Back and Elastic curves may leave the range from 0 to 1. The last two rows are curves of
    // keys: without slopes they ease as 3t² - 2t³, which is 0.1563 at 0.25, and with slopes of 1
    // they are a straight line.
    const std::tuple<const char*, float, float> cases[] = {
        {"OutSine", 0.5f, 0.7071f},      {"InOutCubic", 0.25f, 0.0625f}, {"OutCirc", 0.5f, 0.8660f},
        {"OutBack", 0.5f, 1.0877f},      {"InOutBack", 0.25f, -0.0997f}, {"OutExpo", 0.5f, 0.9688f},
        {"OutBounce", 0.5f, 0.7656f},    {"OutElastic", 0.5f, 1.0156f},  {"0,0 1,1", 0.25f, 0.1563f},
        {"0,0,1,1 1,1,1,1", 0.3f, 0.3f},
    };
    for (const auto& [text, time, expected] : cases) {
        const Easing easing = Easing::Parse(text).value();
        EXPECT_NEAR(easing(time), expected, 0.001f) << text;
        // Compared exactly, because OutExpo's usual formula alone would stop at 1 - 2^-10.
        EXPECT_EQ(easing(1), 1) << text;
    }
}

} // namespace
} // namespace lanternook
