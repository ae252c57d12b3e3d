#pragma once

#include "engine/scene/node.h"

#include <optional>

namespace lanternook {

class Image;
class Text;

/// The root of a screen in content/screens/device. It only notes the first answer; `Dialogs` takes it from there.
class DialogView : public Component {
public:
    void ShowSubject(const std::string& subjectKey, const std::string& detail);
    void Describe(Fields& fields) override;

    std::optional<bool> answer;

private:
    void OnCreate() override;
    void Answer(bool isAccepted);

    Ref<Node> _panel;
    Ref<Text> _subject;
    Ref<Text> _detail;
};

/// Counts a full-screen ad down on the real clock, and then swaps what is shown while waiting for what comes after.
class AdCountdown : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override { StartRoutine(Count()); }
    Routine Count();

    float _seconds = 0;
    Ref<Image> _ring;
    Ref<Text> _count;
    std::vector<Ref<Node>> _during;
    std::vector<Ref<Node>> _after;
};

/// Its children are the house cards. Each time it is switched on, it shows the one whose turn it is.
class HouseCards : public Component {
    void OnEnable() override;
};

} // namespace lanternook
