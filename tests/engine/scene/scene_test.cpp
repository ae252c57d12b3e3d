/*
 * Builds nodes from small XML templates or in code and checks how they live, move, copy themselves
 * and fail. `Make` writes a template into a temporary content folder and instantiates it.
 * `Witness` components note each step of their life in a global `Diary`, and `TakeDiary` returns
 * the notes and empties it, so each check sees only what happened since the last one. Several
 * steps wait for a frame, so where `Frame` is called is part of what is tested.
 */
#include "engine/assets/content.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "engine/storage/temporary_folder.h"
#include "support/engine_test.h"

#include <fstream>

namespace lanternook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Diary {
    std::vector<std::string> lines;
};

struct Witness : Component {
    void Write(std::string_view what) { Global<Diary>().lines.push_back(Format("{} {}", what, GetNode().name)); }

    void OnCreate() override { Write("create"); }
    void OnEnable() override { Write("enable"); }
    void OnStart() override { Write("start"); }
    void OnDisable() override { Write("disable"); }
    void OnDestroy() override { Write("destroy"); }

    // Starts the routine through the component, while a test may also start `Ticking` by itself.
    // Both must end with the component.
    void Tick() { StartRoutine(Ticking()); }
    Routine Ticking() {
        for (;;) {
            // Waits before it writes, so nothing appears until the next frame. The loop has no end
            // of its own and has to be stopped from outside.
            co_await NextFrame{};
            Write("tick");
        }
    }
};

struct Card : Component {
    void Describe(Fields& fields) override {
        // Not optional: without the attribute, a node called `face` among the card's parts is
        // used, and it is an error if there is none or more than one.
        fields("face", face);
        fields("count", count);
        fields("onTap", onTap);
        fields.Optional("outside", outside);
        // Lets a template call this by name, as in `Add(5)`. It changes the card that described
        // itself, so each copy needs a handler of its own.
        fields.Handle("Add", Bind([this](int amount) { count += amount; }));
    }

    Ref<Node> face;
    Ref<Node> outside;
    int count = 1;
    Handler onTap;
};

// Makes both types known as tags for templates. It stands at namespace scope so that this is done
// before any test runs.
const ComponentTypes<Witness, Card> Types;

class Scenes : public EngineTest {
protected:
    Scenes() {
        Content::SetFolder(_folder.Path());
        // `Write` opens files but creates no folders, so the one for scenes has to exist
        // beforehand.
        create_directories(_folder.Path() / "screens/Scenes");
    }

    void Write(const std::string& path, std::string_view xml) {
        std::ofstream(_folder.Path() / "screens" / (path + ".xml")) << xml;
    }

    Node& Make(std::string_view xml) {
        Write("Test", xml);
        return Prefab::Named("Test").Instantiate(nullptr);
    }

    // Leaves an empty diary behind.
    static std::vector<std::string> TakeDiary() { return std::exchange(Global<Diary>().lines, {}); }

private:
    TemporaryFolder _folder;
};

TEST_F(Scenes, ComponentsHearOfTheirLifeInOrder) {
    Node& owner =
        Make(R"(<Witness name="owner"><Witness name="part"/><Witness name="spare" active="false"/></Witness>)");
    // Parts come before their owner, and the inactive `spare` is not even created.
    EXPECT_THAT(TakeDiary(), ElementsAre("create part", "enable part", "create owner", "enable owner"));
    Frame();
    owner.Hide();
    owner.Show();
    Frame();
    // `start` comes with the first frame and only once, not again when the node is shown a second
    // time.
    EXPECT_THAT(TakeDiary(), ElementsAre("start part", "start owner", "disable part", "disable owner", "enable part",
                                         "enable owner"));

    const Ref<Node> part = owner.Find("part");
    owner.Destroy();
    // Destroying a node twice, or a part of one that is already going, must not repeat any step.
    // Nothing is heard until the frame runs.
    owner.Destroy();
    part->Destroy();
    EXPECT_THAT(TakeDiary(), IsEmpty());
    Frame();
    // Parts are disabled first, but the owner is destroyed before them. `spare` was never created
    // and so is not heard of here.
    EXPECT_THAT(TakeDiary(), ElementsAre("disable part", "disable owner", "destroy owner", "destroy part"));
    EXPECT_FALSE(part);
}

TEST_F(Scenes, RoutinesAndDelaysEndWithTheirComponent) {
    const Ref<Witness> hidden = Node::Create("hidden").AddComponent<Witness>();
    const Ref<Witness> removed = Node::Create("removed").AddComponent<Witness>();
    hidden->Tick();
    removed->Ticking().Start();
    // Due half a second on, after the component is removed. The wait of a second below is long
    // enough for it to show up if it still ran.
    RunAfter(Seconds{0.5f}, removed->Bind(&Witness::Write, "late"));
    Frame();
    EXPECT_THAT(TakeDiary(), testing::IsSupersetOf({"tick hidden", "tick removed"}));

    hidden->SetActive(false);
    // Showing the component again does not bring back the routine that hiding it ended.
    hidden->SetActive(true);
    removed->RemoveComponent();
    Frame();
    // Throws away the notes about hiding and removing, so that only ticks or the late call could
    // fill the diary from here on.
    TakeDiary();
    Wait(1);
    EXPECT_THAT(TakeDiary(), IsEmpty());
    EXPECT_FALSE(removed);
}

TEST_F(Scenes, ALoadWaitsForTheFramesEndHappensOnceAndSparesKeptNodes) {
    Write("Scenes/Next", R"(<Witness name="next"/>)");
    const Ref<Node> old = Node::Create("old");
    // A child of a node that goes, so it has to be saved from its parent's end as well.
    const Ref<Node> kept = Node::Create("kept", old);
    kept->KeepAcrossScenes();
    Scene::Load("Next");
    Scene::Load("Next");
    EXPECT_TRUE(old);
    // The load is only asked for so far, and `old` still exists. The second request for the same
    // scene must not create `next` twice.
    Frame();
    Frame();
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
    EXPECT_THAT(TakeDiary(), ElementsAre("create next", "enable next", "start next"));
}

TEST_F(Scenes, AllPositionsAgreeAndReparentingKeepsTheWorldPlace) {
    Node& panel = Make(R"(<Node size="200,100" at="1000,0" scale="2" rotation="90">
                            <Node name="corner" anchor="top-right" at="-10,0"/>
                            <Node name="bar" anchor="bottom-edge" pivot="bottom-left" size="0,20" inset="10,0,30,0"/>
                          </Node>)");
    Node& corner = *panel.Find("corner");
    // The top right corner is (100, 50) from the middle, less 10. Doubled this is (180, 100),
    // turned by 90 degrees (-100, 180), and from the panel's (1000, 0) it gives (900, 180).
    EXPECT_EQ(corner.LocalPosition(), (Vec2{90, 50}));
    EXPECT_LT(Distance(corner.Position(), {900, 180}), 0.01f);
    // Stretched along the bottom edge with 10 free on the left: -100 + 10 = -90. Its width is the
    // panel's less 10 + 30, so 360 once the panel is 400 wide.
    EXPECT_EQ(panel.Find("bar")->LocalPosition(), (Vec2{-90, -50}));

    panel.SetWidth(400);
    EXPECT_EQ(panel.Find("bar")->Size(), (Vec2{360, 20}));
    // The wider panel has moved the corner to x = 190, hence 380 in the world. Without a parent,
    // the node has to carry the scale of 2 itself.
    corner.SetParent(nullptr);
    EXPECT_LT(Distance(corner.LocalPosition(), {900, 380}), 0.01f);
    EXPECT_EQ(corner.Scale(), (Vec2{2, 2}));
    corner.SetParent(panel);
    EXPECT_LT(Distance(corner.AnchoredPosition(), {-10, 0}), 0.01f);
    // A node cannot go below its own part, as that would close a circle.
    EXPECT_THROW(panel.SetParent(corner), std::logic_error);
}

TEST_F(Scenes, ACloneRefersToItsOwnPartsAndStillToWhatIsOutside) {
    // The delimiter is needed because `Add(5)"` contains the two characters that end a plain raw
    // string.
    Node& table = Make(R"xml(<Node>
                            <Card name="card" onTap="Add(5)" outside="cloth"><Node name="face"/></Card>
                            <Node name="cloth"/>
                          </Node>)xml");
    auto& card = table.Find("card")->GetComponent<Card>();
    card.count = 2;
    const auto& copy = card.GetNode().Clone(table).GetComponent<Card>();
    copy.onTap();
    // The copy starts from the current 2, not from the default 1, and its handler adds 5 to itself
    // alone.
    EXPECT_EQ(copy.count, 7);
    EXPECT_EQ(card.count, 2);
    EXPECT_EQ(copy.face->Parent(), &copy.GetNode());
    EXPECT_EQ(copy.outside, card.outside);
}

TEST_F(Scenes, PiecesTakeParametersStylesOverridesAndChildren) {
    // `$width` and `$badge` are filled in from the piece's attributes, which serve as defaults.
    // `raised` builds on `many`, and `Slot` marks where the children given by the user go.
    Write("kit", R"(<Kit>
                      <Style name="many" count="9" width="30"/>
                      <Style name="raised" style="many" at="0,8"/>
                      <Piece name="Card" width="10" badge="">
                        <Card size="$width,5" count="2">
                          <Node name="face"><Slot/></Node>
                          <Node name="$badge" when="$badge"/>
                        </Card>
                      </Piece>
                    </Kit>)");
    Node& hand = Make(R"(<Node><Card/><Card style="raised" count="4" badge="new"><Node name="pip"/></Card></Node>)");
    EXPECT_EQ(hand.Child(0).Size(), (Vec2{10, 5}));
    // The badge is empty, so `when` leaves its node out and only `face` remains.
    EXPECT_EQ(hand.Child(0).ChildCount(), 1);

    Node& dressed = hand.Child(1);
    // The width of 30 comes from `many` by way of `raised` and replaces the default 10.
    EXPECT_EQ(dressed.WorldRect(), Rect::Around({0, 8}, {30, 5}));
    // Three counts compete: 2 in the piece, 9 in the style and 4 on the tag itself, which wins.
    EXPECT_EQ(dressed.GetComponent<Card>().count, 4);
    EXPECT_EQ(dressed.Find("pip")->Parent()->name, "face");
    EXPECT_TRUE(dressed.Find("new"));
}

TEST_F(Scenes, AFaultyTemplateNamesItsFileAndLineAndAddsNothing) {
    // Each faulty line with a word that its error has to mention.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Crad/>)", "Crad"},
        {R"(<Node colour="red"/>)", "colour"},
        {R"(<Node at="1,2,3"/>)", "1,2,3"},
        {R"(<Node style="fancy"/>)", "fancy"},
        {R"(<Card/>)", "Card.face"},
        {R"(<Card face="nose"/>)", "nose"},
        {R"(<Card><Node name="face"/><Node name="face"/></Card>)", "two nodes"},
        {R"(<Card face="." onTap="Subtract"/>)", "Subtract"},
        {R"(<Card face="." count="3x"/>)", "3x"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        Write(Format("Bad{}", i), Format("<Witness>\n{}\n</Witness>", cases[i].first));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto names = AllOf(HasSubstr(Format("screens/Bad{}.xml:2", i)), HasSubstr(cases[i].second));
        EXPECT_THAT([&] { Prefab::Named(Format("Bad{}", i)).Instantiate(nullptr); },
                    testing::ThrowsMessage<ContentError>(names));
    }
    EXPECT_EQ(Scene::Root().ChildCount(), 0);
    EXPECT_THAT(TakeDiary(), IsEmpty());
}

} // namespace
} // namespace lanternook
