/*
 * Runs lists of delegates, bound either to a component's method or to a plain callable. The tests
 * cover typed parameter slots, matching on add and remove, targets that have been destroyed, and
 * lists that change or run again from inside their own Execute.
 */
#include "WidgetFixture.h"

#include "engine/widgets/EventDelegate.h"

namespace Engine::testing {
namespace {

// Joins both arguments into one log entry, so a single string shows that each slot reached its
// parameter. The log is borrowed and must be set before the delegate runs.
class Target : public Component {
public:
    std::vector<std::string>* log = nullptr;
    void OnResult(int v, std::string why) { log->push_back(std::to_string(v) + why); }
};

TEST_F(WidgetTest, DelegateParameterSlotsCarryTheValueSetBeforeTheCall) {
    auto* t = GameObject::Create("t")->AddComponent<Target>();
    t->log = &log;
    std::vector<EventDelegate> list;
    EventDelegate::Add(list, EventDelegate::Bind(t, "OnResult", &Target::OnResult));
    ASSERT_EQ(list[0].parameters().size(), 2u);
    list[0].parameters()[0].value(7);
    list[0].parameters()[1].value("!");
    // Slots take their types from the bound method, so text is refused for the int. The 7 stored
    // before survives the throw, as the logged "7!" shows.
    EXPECT_THROW(list[0].parameters()[0].value(std::string("x")), std::invalid_argument);
    EventDelegate::Execute(list);
    EXPECT_EQ(log, (std::vector<std::string>{"7!"}));
    // The same target and method name count as the same delegate.
    EXPECT_EQ(EventDelegate::Add(list, EventDelegate::Bind(t, "OnResult", &Target::OnResult)), &list[0]);
    EXPECT_TRUE(EventDelegate::Remove(list, EventDelegate::Bind(t, "OnResult", &Target::OnResult)));
    EXPECT_TRUE(list.empty());
}

TEST_F(WidgetTest, DelegateOfADestroyedTargetDoesNothing) {
    auto* go = GameObject::Create("t");
    auto* t = go->AddComponent<Target>();
    t->log = &log;
    std::vector<EventDelegate> list{EventDelegate::Bind(t, "OnResult", &Target::OnResult)};
    // The list still holds the delegate after its target is gone, so validity has to be judged
    // when it is asked for or run.
    DestroyImmediate(go);
    EXPECT_FALSE(list[0].isValid());
    EventDelegate::Execute(list);
    EXPECT_TRUE(log.empty());
}

TEST_F(WidgetTest, ExecuteRunsInOrderAndDropsOneShots) {
    std::vector<EventDelegate> list;
    std::vector<int> order;
    EventDelegate::Add(list, [&] { order.push_back(1); });
    EventDelegate* second = EventDelegate::Add(list, [&] { order.push_back(2); }, true);
    // The id is read at once because the pointer refers to an element of the vector, and a later
    // Add may move the elements.
    uint64_t secondId = second->id();
    EventDelegate::Add(list, [&] {
        order.push_back(3);
        EventDelegate::Add(list, [&] { order.push_back(4); });  // waits for the next run
    });
    EventDelegate::Execute(list);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    // The first, the third and the one added during the run remain; the one-shot second has been
    // dropped.
    EXPECT_EQ(list.size(), 3u);
    order.clear();
    // A delegate that removes a later one: the removed one is skipped.
    EventDelegate::Set(list, [&] {
        order.push_back(5);
        EventDelegate::Remove(list, secondId);
    });
    EventDelegate::Execute(list);
    EXPECT_EQ(order, (std::vector<int>{5}));
    // A one-shot delegate that runs the list again is not called twice.
    order.clear();
    list.clear();
    EventDelegate::Add(list, [&] {
        order.push_back(6);
        // The nested run must find this delegate already spent, otherwise it would call itself
        // without end.
        EventDelegate::Execute(list);
    }, true);
    EventDelegate::Execute(list);
    EXPECT_EQ(order, (std::vector<int>{6}));
}

}  // namespace
}  // namespace Engine::testing
