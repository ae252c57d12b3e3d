/*
 * Draws the dots of the spin button for several counts and compares each row as a string. The same
 * vector goes into every SetRow call, so a row also has to add, remove or refill the dots that the
 * previous one left.
 */
#include "engine/scene/prefab.h"
#include "game/daily/fortune_wheel/fortune_wheel_spin_button_indicator.h"
#include "support/interface_test.h"

namespace lanternook {
namespace {

using SpinDotsTest = InterfaceTest;

/// "o" for a filled dot and "." for a spent one, from the first.
std::string Row(const std::vector<Ref<FortuneWheelSpinButtonIndicator>>& dots) {
    std::string row;
    for (const Ref<FortuneWheelSpinButtonIndicator>& dot : dots)
        row += dot->GetNode().Find("activeDot")->IsActive() ? 'o' : '.';
    return row;
}

TEST_F(SpinDotsTest, TheRowFitsUnderItsButtonHoweverManySpinsADayHas) {
    const std::shared_ptr<Node> popup = Prefab::Named("Popups/FortuneWheelPopup/FortuneWheelPopup").Build();
    const Ref<Node> dotTemplate = popup->Find("dotTemplate");
    // Spent dots come first, so 4 left of 6 reads "..oooo". A row stops at ten dots: 999 left of
    // 1000 fills them all, 3 left fills three. Negative counts give none.
    const std::tuple<int, int, std::string> rows[] = {
        {6, 6, "oooooo"}, {6, 4, "..oooo"},          {6, 0, "......"},        {0, 0, ""},
        {-3, -3, ""},     {1000, 999, "oooooooooo"}, {1000, 3, ".......ooo"}, {1000, 0, ".........."},
    };
    std::vector<Ref<FortuneWheelSpinButtonIndicator>> dots;
    for (const auto& [count, remaining, row] : rows) {
        SCOPED_TRACE(count);
        FortuneWheelSpinButtonIndicator::SetRow(dots, canvas, dotTemplate, count, remaining);
        EXPECT_EQ(Row(dots), row) << count << " spins, " << remaining << " left";
    }
}

} // namespace
} // namespace lanternook
