/*
 * Covers the event queue and the two singleton bases. Events wait in the queue until the next
 * Step, which calls the listeners in the order of queueing, and an Ear notes the numbers it
 * receives. The singleton cases follow one object through scene changes, destruction and the quit.
 */
#include "engine/scene/Scenes.h"
#include "game/frame/CEventManager.h"
#include "game/frame/Singleton.h"
#include "tests/support/SceneTest.h"

namespace {

struct Ping : CEvent {
    explicit Ping(int number) : number(number) {}
    int number;
};

// Listeners are found by the exact event type, so one for Ping does not hear this derived event.
struct LoudPing : Ping {
    using Ping::Ping;
};

struct Ear : Component {
    void OnPing(const Ping& ping) {
        heard.push_back(ping.number);
        // Queues a new event from inside a delivery, which is how the tests build a chain.
        if (ping.number == 1) CEventManager::QueueEvent(Ping(10));
    }

    std::vector<int> heard;
};

class EventBus : public SceneTest {
protected:
    Ear& ear = Node::Create("Ear").Add<Ear>();
};

TEST_F(EventBus, DeliversOnceInOrderAndFinishesChainsInTheSameFrame) {
    // Nobody listens yet, so this event is lost and -1 must not turn up after the listener is
    // added.
    CEventManager::QueueEvent(Ping(-1));
    CEventManager::AddListener(&ear, &Ear::OnPing);
    // Adding the same handler twice counts as once; otherwise each number would appear double.
    CEventManager::AddListener(&ear, &Ear::OnPing);
    CEventManager::QueueEvent(Ping(1));
    CEventManager::QueueEvent(LoudPing(-2));
    CEventManager::QueueEvent(Ping(2));
    EXPECT_TRUE(ear.heard.empty());
    Step();
    // The 10 was queued while 1 was being handled, so it comes after the 2 that was already
    // waiting, yet still within this frame.
    EXPECT_EQ(ear.heard, (std::vector{1, 2, 10}));
}

TEST_F(EventBus, SkipsHandlersThatWereRemovedOrDestroyed) {
    Ear& gone = Node::Create("Gone").Add<Ear>();
    CEventManager::AddListener(&gone, &Ear::OnPing);
    CEventManager::AddListener(&ear, &Ear::OnPing);
    // The destroyed component was never removed as a listener, so the queue itself has to notice
    // that it is gone.
    gone.GetNode().Destroy();
    Step();
    CEventManager::QueueEvent(Ping(2));
    // The removal comes after the event was queued but before it is delivered, and must still take
    // effect.
    CEventManager::RemoveListener(&ear, &Ear::OnPing);
    Step();
    EXPECT_TRUE(ear.heard.empty());
    // With no listener left, the event is refused and the caller is told so.
    EXPECT_FALSE(CEventManager::Instance()->QueueEventPrivate(std::make_unique<Ping>(3)));
}

TEST_F(EventBus, ALimitSpreadsDeliveryOverFrames) {
    CEventManager::AddListener(&ear, &Ear::OnPing);
    CEventManager::Instance()->m_limitQueueProcessing = true;
    // A budget of one and a half frames lets two of the three events through in this step and
    // leaves 4 undelivered.
    CEventManager::Instance()->m_queueProcessTime = 1.5f * kFrame;
    for (const int number : {2, 3, 4}) CEventManager::QueueEvent(Ping(number));
    Step();
    EXPECT_EQ(ear.heard, (std::vector{2, 3}));
}

struct Manager : CSingleton<Manager> {};
struct Handler : Singleton<Handler> {};

using Singletons = SceneTest;

TEST_F(Singletons, AreFoundInTheSceneOrCreatedToLastAndRefusedAfterTheQuit) {
    Scenes::Register("Empty", [](Node&) {});
    EXPECT_EQ(Manager::Find(), nullptr);
    Manager* placed = &Node::Create("Placed").Add<Manager>();
    EXPECT_EQ(Manager::Instance(), placed);

    // Leaving the scene takes the placed manager with it, so the next Instance call has to create
    // one. That one must survive the second load.
    Scenes::LoadNow("Empty");
    const Ref<Manager> created = Manager::Instance();
    EXPECT_TRUE(created->GetNode().Name().starts_with("(singleton)"));
    Scenes::LoadNow("Empty");
    EXPECT_EQ(Manager::Instance(), created.Get());

    // After the quit, Instance gives null even though the object is still there, as Find shows.
    created->HandleApplicationQuit();
    EXPECT_EQ(Manager::Instance(), nullptr);
    EXPECT_EQ(Manager::Find(), created.Get());
}

TEST_F(Singletons, TheChattyKindIsNotMadeAgain) {
    // The first call creates the handler. Once that is destroyed, this kind gives null instead of
    // making a replacement.
    Handler::Instance()->GetNode().Destroy();
    Step();
    EXPECT_EQ(Handler::Instance(), nullptr);
}

}  // namespace
