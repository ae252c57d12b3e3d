/*
 * Types into a focused field and compares the edits it reports with the text it shows. Focus comes
 * from a tap on the field and goes with a tap elsewhere; text typed before that is dropped.
 */
#include "engine/ui/text_input.h"
#include "support/widget_test.h"

namespace lanternook {
namespace {

using TextInputs = WidgetTest;

TEST_F(TextInputs, EditsWholeCharactersUpToItsLimitWhileFocused) {
    Show(R"(<Canvas><TextInput name="input" size="600,100" limit="4">
              <Text name="label" anchor="fill" align="left"/><Text name="placeholder" text="Name"/>
            </TextInput></Canvas>)");
    auto& input = The<TextInput>("input");
    std::vector<std::string> changes;
    input.changed.Add(Unbound([&](const std::string& text) { changes.push_back(text); }));

    InputFeed::Type("unheard");
    Tap(Middle);
    EXPECT_TRUE(InputFeed::WantsText());
    InputFeed::Type("к\nо猫");
    InputFeed::Press(Key::Left);
    InputFeed::Press(Key::Backspace);
    // Backspace took the whole two-byte letter before the caret, leaving two characters. The limit
    // of 4 counts characters, not bytes, so two of these four fit, and the "!" that follows
    // changes nothing and reports nothing.
    InputFeed::Type("ねこです");
    InputFeed::Type("!");
    Tap({10, 10});

    EXPECT_THAT(changes, testing::ElementsAre("ко猫", "к猫", "кねこ猫"));
    EXPECT_EQ(The<Text>("label").GetText(), "кねこ猫");
    EXPECT_FALSE(The("placeholder").IsActive());
    EXPECT_FALSE(InputFeed::WantsText());
}

} // namespace
} // namespace lanternook
