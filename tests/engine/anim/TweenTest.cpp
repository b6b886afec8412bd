/*
 * Checks tweens by their effect on a number or a node and by the letters their callbacks log.
 * Count and Note build the pieces, and the tests step time to chosen moments. They cover delays,
 * loops, sequences, pauses, killing and replay.
 */
#include "engine/anim/Tween.h"

#include "tests/support/SceneTest.h"

namespace {

class TweenTest : public SceneTest {
protected:
    // The start is read through the getter when the tween begins and not here, so a value changed
    // during a delay still counts.
    Tween Count(float to, float seconds) {
        return Tween::FromCurrent(
                   node, [this] { return value; }, to, seconds, [this](float v) { value = v; })
            .SetEase(Ease::Linear);
    }
    Tween::Callback Note(char mark) {
        return [this, mark] { log += mark; };
    }

    Node& node = Node::Create("Owner");
    float value = 0;
    std::string log;
};

TEST_F(TweenTest, EveryEaseButTheStepRunsFromZeroToOneWithoutAJump) {
    for (int ease = 0; ease < int(Ease::Step); ++ease) {
        for (int i = 0; i < 1000; ++i) {
            // A thousandth of the way may change the result by at most 0.02, twenty times what a
            // linear ease does.
            ASSERT_NEAR(Eased(Ease(ease), i / 1000.f), Eased(Ease(ease), (i + 1) / 1000.f), 0.02f) << ease;
        }
    }
}

TEST_F(TweenTest, ZeroLengthStillFiresItsCallbacks) {
    Count(5, 0).OnStart(Note('s')).OnComplete(Note('c'));
    // Even with no length, nothing fires inside the call that makes the tween; the callbacks wait
    // for a step.
    EXPECT_EQ(log, "");
    Step(3);
    EXPECT_EQ(log, "sc");
    EXPECT_EQ(value, 5);
}

TEST_F(TweenTest, StartsFromTheValueAfterItsDelayAndSwingsBack) {
    const Tween tween = Count(20, 1).SetDelay(0.5f).SetLoops(2, LoopType::Yoyo).OnComplete(Note('c'));
    StepSeconds(0.25f);
    value = 10;
    StepSeconds(1.5f);
    // The tween began at 0.5 s from the new value 10. By 1.75 s it has gone up to 20 and a quarter
    // of the way back: 17.5.
    EXPECT_NEAR(value, 17.5f, 0.01f);
    StepSeconds(1);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(log, "c");
    EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TweenTest, ALoopingSequenceRunsItsStepsInOrderEachTime) {
    // A round takes one second: half for the count with the scale beside it, a quarter of waiting
    // and a quarter back. The b comes at 0.25 s, when the joined scale ends.
    Tween::Sequence(node)
        .AppendCallback(Note('a'))
        .Append(Count(10, 0.5f))
        .Join(Tween::Scale(node, 2, 0.25f).OnComplete(Note('b')))
        .AppendInterval(0.25f)
        .Append(Count(0, 0.25f))
        .AppendCallback(Note('c'))
        .SetLoops(Tween::kForever);
    StepSeconds(0.6f);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(node.LocalScale().x, 2);
    StepSeconds(3.5f);
    // After 4.1 s four rounds are done and the fifth has logged its a. Its count is 0.1 s into
    // 0.5, so the value is 2.
    EXPECT_EQ(log, "abcabcabcabca");
    EXPECT_NEAR(value, 2, 0.01f);
}

TEST_F(TweenTest, OnlyUnscaledTweensRunInAPause) {
    Time::SetScale(0);
    Count(1, 0.1f);
    Tween::Scale(node, 3, 0.1f).SetUnscaled();
    StepSeconds(0.2f);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(node.LocalScale().x, 3);
}

TEST_F(TweenTest, EndsSilentlyWhenKilledOrWithItsOwner) {
    // The first count kills its own owner's tweens from inside a callback at 0.1 s, before k is
    // due at 0.2 s.
    Count(1, 0.1f).OnComplete([this] { Tween::KillAll(node); });
    Count(1, 0.2f).OnComplete(Note('k'));
    Node& other = Node::Create("Other");
    Tween::Move(other, {1, 0, 0}, 0.2f).OnComplete(Note('d'));
    // The sequence belongs to a third node, so it still completes although the node its step
    // scales is destroyed.
    Tween::Sequence(Node::Create("Third")).Append(Tween::Scale(other, 2, 0.2f)).OnComplete(Note('s'));
    Step();
    other.Destroy();
    StepSeconds(0.5f);
    EXPECT_EQ(log, "s");
}

TEST_F(TweenTest, AKeptTweenPlaysBackwardsAndAgain) {
    const Tween tween = Count(10, 0.5f).KeepAlive().OnComplete(Note('c'));
    StepSeconds(1);
    tween.PlayBackwards();
    StepSeconds(0.25f);
    EXPECT_NEAR(value, 5, 0.01f);
    StepSeconds(1);
    EXPECT_EQ(value, 0);
    tween.Restart();
    tween.Complete();
    EXPECT_EQ(value, 10);
    // One c comes from the first run and one from Complete, which finishes without a step. Playing
    // backwards to 0 logs none.
    EXPECT_EQ(log, "cc");
}

}  // namespace
