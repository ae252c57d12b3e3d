#include "engine/scene/fields.h"
#include "engine/ui/image.h"

namespace lanternook {

/// Covers the screen while a level is fetched: paw prints walk across it, from the first each time it is shown.
class LevelLoadingPanel final : public Component {
public:
    void Describe(Fields& fields) override { fields("pawImages", _pawImages); }

private:
    void OnEnable() override {
        constexpr float Step = 0.5f;
        _loadingSequence.Kill();
        Sequence walk(GetNode());
        float time = 0;
        for (const Ref<Image>& paw : _pawImages) {
            paw->SetAlpha(0);
            walk.Insert(time, paw->FadeTo(1, Step));
            time += Step;
            walk.Insert(time, paw->FadeTo(0, paw == _pawImages.back() ? Step / 2 : Step));
        }
        _loadingSequence = walk.Loop();
    }

    std::vector<Ref<Image>> _pawImages;
    TweenHandle _loadingSequence;
};

const ComponentTypes<LevelLoadingPanel> Types;

} // namespace lanternook
