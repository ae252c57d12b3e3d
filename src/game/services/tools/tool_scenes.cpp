/*
 * Walks through the levels of a tool run and saves a picture of each. One routine takes the ids in
 * turn, starts a load and then waits, frame by frame, for a flag that is set when the level has
 * been photographed or given up. Failures are added to the shared run's count without stopping it,
 * and the run is marked finished after the last id. A derived scene can add to a level before its
 * picture is taken.
 */
#include "device/settings.h"
#include "engine/app/frame.h"
#include "engine/assets/content.h"
#include "engine/core/console.h"
#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/data/json_value.h"
#include "engine/net/http.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/ui/text.h"
#include "engine/window/offscreen.h"
#include "engine/world/camera.h"
#include "engine/world/sprite_renderer.h"
#include "game/levels/content/addressable_level_manager.h"
#include "game/levels/content/addressable_manager.h"
#include "game/levels/content/level_template.h"
#include "game/levels/model/cat.h"
#include "game/levels/model/level_builder.h"
#include "game/levels/model/level_info.h"
#include "game/services/tools/tool_run.h"

namespace lanternook {
namespace {

// Counts and logs, but lets the run go on, unlike ToolRun::Abandon, which also ends it.
void Fail(std::string_view line) {
    ++ToolRun::Get().failures;
    Console::Error(line);
}

// Refuses either slash, and two dots anywhere, so "a..b" fails as well as "../a".
bool IsPlainName(std::string_view name) {
    return name.find_first_of("/\\") == std::string_view::npos && !Contains(name, "..");
}

// Throws when the folder cannot be made; InstantiateLevel catches that.
void TakeScreenshot(const std::string& name) {
    const std::filesystem::path& folder = ToolRun::Get().screenshotFolder;
    std::filesystem::create_directories(folder);
    DrawList list;
    RecordFrame(list);
    Offscreen::SavePng(list, folder / (name + ".png"), static_cast<int>(Screen::Width()));
}

/// Whether the picture's pixels can be read. The package reader checks only its header, and a picture that cannot be
/// decoded would stop the whole run when it is drawn.
bool HasBackground(const SpriteRenderer& picture) {
    if (!picture.sprite)
        return false;
    try {
        picture.sprite.texture->Decode();
        return true;
    } catch (const ContentError&) {
        return false;
    }
}

// The smaller ratio keeps the whole picture in view: a view of 10 by 20 and a picture of 5 by 5
// give min(2, 4) = 2, so it fills the width and leaves room in the height.
void FitIntoView(const LevelInfo& level) {
    const Vec2 view = Camera::Main().View().Size();
    const Vec2 picture = level.spriteRenderer->Bounds().Size();
    level.backgroundTransform->SetScale(std::min(view.x / picture.x, view.y / picture.y));
}

/// Loads each level of the run, from the game's files or from the content server, and photographs it. A level that
/// fails costs one line in the log.
class LevelCheckSceneHelper : public Component {
protected:
    // Called once the level is built and fitted, a frame before it is photographed.
    virtual void Annotate(const LevelInfo&) {}

private:
    void Describe(Fields& fields) override { fields("s3path", _s3path); }

    // Text that cannot be parsed leaves the list empty and so counts two failures. The routine
    // starts even then, since it is what marks the run finished.
    void OnStart() override {
        try {
            _levelIdList = ToolRun::Get().LevelIds();
        } catch (const JsonError& error) {
            Fail(Format("section_parameter_level_check: {}", error.what()));
        }
        if (_levelIdList.empty())
            Fail("No levels to go through.");
        StartRoutine(CheckLevels());
    }

    Routine CheckLevels() {
        // The scene's own objects settle first.
        for (int frame = 0; frame < 3; ++frame)
            co_await NextFrame{};
        for (const std::string& id : _levelIdList) {
            // Cleared before the load, not after: a refused name sets the flag within LoadLevel
            // itself, and clearing it afterwards would leave the loop below waiting forever.
            _isLevelLoaded = false;
            LoadLevel(id);
            while (!_isLevelLoaded)
                co_await NextFrame{};
        }
        ToolRun::Get().isFinished = true;
    }

    void LoadLevel(const std::string& id) {
        if (!IsPlainName(id))
            GiveUp(Format("Skipped {}: not a level's name.", id));
        else if (AddressableLevelManager::CheckLevelIsLocal(id))
            LoadAddressableGameObject(id);
        else
            DownloadAssetBundleAsync(id);
    }

    void LoadAddressableGameObject(const std::string& id) {
        AddressableManager::LoadAssetGameObjectAgain(
            id, Bind([this, id](const ContentTemplate& content) { Examine(id, content); }),
            Bind([this, id] { GiveUp(Format("LoadAddressable: Failed to load {}.", id)); }));
    }

    // Past the cache: it is the server's copy that is being checked.
    void DownloadAssetBundleAsync(const std::string& id) {
        // The parts are joined as they are, so a path must bring its own closing slash: "levels/"
        // and the id "7" end in "levels/Android/7".
        const std::string url = Settings::Get().contentServerUrl + _s3path + "Android/" + Http::PercentEncode(id);
        Console::Log(Format("Fetching {} from URL: {})", id, url));
        Http::Send({.url = url}, Bind([this, id](const HttpResponse& response) { OnDownloaded(id, response); }));
    }

    void OnDownloaded(const std::string& id, const HttpResponse& response) {
        try {
            // Thrown so that a failed request and an unreadable package end in the same catch,
            // which lets the run move on.
            if (!response.IsSuccess())
                throw std::runtime_error(response.error);
            Examine(id, ContentTemplate::Read(id, response.body));
        } catch (const std::exception& error) {
            GiveUp(Format("AssetBundleDownloader: Failed to download {}. Error: {}", id, error.what()));
        }
    }

    void Examine(const std::string& id, const ContentTemplate& content) {
        if (content.level)
            StartRoutine(InstantiateLevel(content.level));
        else
            GiveUp(Format("Skipped {}: its package holds no level.", id));
    }

    // Takes the pointer by value, so that the template outlives the waits below; a downloaded
    // package's content is a temporary that is gone by then.
    Routine InstantiateLevel(std::shared_ptr<const LevelTemplate> source) {
        const Ref<LevelInfo> level = BuildLevel(*source);
        FitIntoView(*level);
        // Photographed all the same, with the cats on nothing.
        if (!HasBackground(*level->spriteRenderer)) {
            Fail(Format("Level Background: Background Empty {}", source->name));
            level->spriteRenderer->sprite = {};
        }
        Annotate(*level);
        co_await NextFrame{};
        // Caught here so that a picture that cannot be saved still leads to the clean-up and the
        // flag below.
        try {
            TakeScreenshot(source->name);
        } catch (const std::exception& error) {
            Fail(Format("Screenshot: Failed to save {}. Error: {}", source->name, error.what()));
        }
        // The level goes before the asset it was built from, and a frame passes before the flag
        // lets the next load begin.
        level->GetNode().Destroy();
        AddressableManager::ReleaseAsset(source->name);
        co_await NextFrame{};
        _isLevelLoaded = true;
    }

    // For failures that leave no level to photograph. Where InstantiateLevel carries on after a
    // failure it calls Fail alone, since it sets the flag itself at its end.
    void GiveUp(std::string_view line) {
        Fail(line);
        _isLevelLoaded = true;
    }

    /// Where the packages are, below the content server's address.
    std::string _s3path;
    std::vector<std::string> _levelIdList;
    // Whether the current id is done with, successfully or not. Any new way for a load to end must
    // set it, or the run stalls.
    bool _isLevelLoaded = false;
};

/// The same, with each cat's number written above it.
class ScreenshotSceneHelper final : public LevelCheckSceneHelper {
    static constexpr float FontSize = 100;
    static constexpr int Order = 70;

    void Annotate(const LevelInfo& level) override {
        for (const Ref<Cat>& cat : level.catDict) {
            Node& node = Node::Create("number", cat->GetNode());
            node.SetLocalPosition({0, 1});
            // Undoes the font size: 100 times 1/100 is 1, so the number's size stays the same if
            // FontSize changes.
            node.SetScale(1 / FontSize);
            auto& number = node.AddComponent<Text>();
            number.autoSize = false;
            number.fontSize = FontSize;
            number.order = Order;
            number.SetColor({1, 0, 0, 0.8f});
            number.SetText(std::to_string(cat->GetCollectItemId()));
        }
    }
};

const ComponentTypes<LevelCheckSceneHelper, ScreenshotSceneHelper> Types;

} // namespace
} // namespace lanternook
