// The map editor's screen on the packed content: the map list, opening a map, the road panel's
// node edits through the camera, and the save that refuses what the battle could not play.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "game/data/GameGlobalData.hpp"
#include "screens/LanguageKey.hpp"
#include "screens/TextFormat.hpp"
#include "screens/editor/RoadComponent.hpp"
#include "screens/editor/RoadNode.hpp"
#include "screens/editor/RoadUI.hpp"
#include "tests/screens/editor/EditorFixture.hpp"

namespace EditorTest {
namespace {

using GameLogic::UI::MapEditorUI::CurveMeshBuilder;
using GameLogic::UI::MapEditorUI::MapListUI;
using GameLogic::UI::MapEditorUI::RoadComponent;
using GameLogic::UI::MapEditorUI::RoadNode;
using GameLogic::UI::MapEditorUI::RoadUI;

using MapEditorScreenTest = EditorFixture;

// Returns a copy of the selected road's nodes, so later edits do not change it. It reads through
// rc, so a road must be selected.
std::vector<engine::Vector2> Nodes(const RoadUI& roads) {
    return roads.rc->cmb->nodeList;
}

// Lets a braced list stand as an argument of EXPECT_EQ, which cannot deduce a type from bare
// braces.
std::vector<engine::Vector2> V(std::initializer_list<engine::Vector2> nodes) {
    return nodes;
}

TEST_F(MapEditorScreenTest, OnlyTheOpenedMapIsEditedWhateverRowTheListSelects) {
    UseMaps({Map(1, 100, {P(0, 0), P(10, 0)}), Map(2, 200, {P(0, 5), P(10, 5), P(20, 5)})});
    MapEditorUI& editor = OpenEditor();
    MapListUI& list = *editor.mapListUI;
    EXPECT_EQ(list.idText->text(), GameControl::getLang(LanguageKey::mapEditorUI_maplistIDText) + "1")
        << "the first row is selected when the screen starts";
    EXPECT_FALSE(editor.saveBtn->interactable()) << "nothing to save before a map is opened";
    EXPECT_FALSE(editor.roadBtn->interactable());

    // Opens the selected row, which is row 0 and so map 1.
    list.openFun();
    Step(2);
    EXPECT_EQ(MapEditorControl::currentMapId(), 1);
    EXPECT_FALSE(list.gameObject().activeSelf()) << "opening hides the list";
    EXPECT_TRUE(editor.saveBtn->interactable());
    ASSERT_EQ(editor.roadUI->rcs.size(), 1u);

    // Rows count from 0, so index 1 is map 2. Selecting it changes the list's texts only; the
    // edits below must still land in map 1.
    list.list->setSelectIndex(1);
    EXPECT_EQ(list.goldText->text(), GameControl::getLang(LanguageKey::mapEditorUI_maplistGoldText) + "200");
    EXPECT_EQ(MapEditorControl::currentMapId(), 1) << "a selected row is not an opened map";
    // Map 1 goes from two nodes to three, a count that tells the edit from the state before it.
    editor.roadUI->addFun();
    editor.saveFun();
    const MapDatas saved = *FileTable();
    ASSERT_EQ(saved.Data().at(1).Road().size(), 1u);
    EXPECT_EQ(saved.Data().at(1).Road()[0].Curve().size(), 3u) << "the opened map got the edit";
    // This 3 is the number of lanes, not of nodes; the two only happen to agree here.
    EXPECT_EQ(saved.Data().at(1).Road()[0].Waypoints().size(), 3u);
    EXPECT_EQ(saved.Data().at(2).ToByteArray(), Map(2, 200, {P(0, 5), P(10, 5), P(20, 5)}).ToByteArray())
        << "the selected row's map is untouched";

    // Row 1 is still selected, so map 2 is copied: the copy gets id 3, the next one free, and
    // brings map 2's gold of 200.
    list.copyFun();
    EXPECT_EQ(holder->mapDatas.Data().at(3).Road()[0].Curve().size(), 3u) << "copy acts on the selected row";
    EXPECT_EQ(holder->mapDatas.Data().at(3).Gold(), 200);
    EXPECT_EQ(list.list->getSelectIndex(), 2) << "the copy is selected";
    EXPECT_EQ(MapEditorControl::currentMapId(), 1) << "and it is not opened either";

    // Removing the opened map closes what shows it.
    list.list->setSelectIndex(0);
    // Rows shift up when map 1 goes, so index 0 now stands for map 2, as the id text checked below
    // shows.
    list.removeFun();
    // The frames let the closed map's road objects leave the scene before they are searched for by
    // name.
    Step(2);
    EXPECT_EQ(MapEditorControl::currentMapData(), nullptr);
    EXPECT_TRUE(editor.roadUI->rcs.empty());
    EXPECT_EQ(engine::GameObject::Find("mapEditorLevel/road"), nullptr) << "its roads leave the ground";
    EXPECT_FALSE(editor.roadUI->gameObject().activeSelf());
    EXPECT_FALSE(editor.saveBtn->interactable());
    EXPECT_EQ(list.list->getSelectIndex(), 0) << "the row now at the same place is selected";
    EXPECT_EQ(list.idText->text(), GameControl::getLang(LanguageKey::mapEditorUI_maplistIDText) + "2");
    EXPECT_FALSE(FileTable()->Data().contains(1));
}

TEST_F(MapEditorScreenTest, NodesAreAddedInsertedRemovedAndDraggedOnTheGroundThroughTheCamera) {
    UseMaps({});
    MapEditorUI& editor = OpenEditor();
    MapListUI& list = *editor.mapListUI;
    // openFun takes the selected row, so this sequence relies on newFun selecting the map it has
    // just made.
    list.newFun();
    list.openFun();
    Step(2);
    RoadUI& roads = *editor.roadUI;
    ASSERT_EQ(roads.rcs.size(), 1u) << "a map without roads gets one";
    EXPECT_EQ(Nodes(roads), V({{0, 0}, {1, 0}, {2, 0}}));
    // Indexes count from 0: the last of the three starting nodes is the selected one.
    EXPECT_EQ(roads.rc->cmb->selectedNodeIndex, 2);

    // The edit is held as a pointer to a RoadUI method, so one loop can run every button and make
    // the same checks.
    struct NodeEdit {
        const char* what;
        void (RoadUI::*edit)();
        std::vector<engine::Vector2> nodes;
        int selected;
    };
    // The steps build on each other, so their order matters. Insert puts (2 + 3) / 2 = 2.5 at
    // index 3, and the selection stays at 3, now the new node. Remove takes that node out and (3,
    // 0) slides back to index 3. The next remove takes the last node, so the selection must drop
    // to 2.
    const std::vector<NodeEdit> steps = {
        {"add: one unit past the last", &RoadUI::addFun, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, 3},
        {"insert: halfway before the selected",
         &RoadUI::insertFun,
         {{0, 0}, {1, 0}, {2, 0}, {2.5f, 0}, {3, 0}},
         3},
        {"remove: the selected, which stays in place",
         &RoadUI::removeFun,
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}},
         3},
        {"remove the last: the one before is selected", &RoadUI::removeFun, {{0, 0}, {1, 0}, {2, 0}}, 2},
    };
    for (const NodeEdit& step : steps) {
        SCOPED_TRACE(step.what);
        (roads.*step.edit)();
        EXPECT_EQ(Nodes(roads), step.nodes);
        EXPECT_EQ(roads.rc->cmb->selectedNodeIndex, step.selected);
        // Markers have to follow each insert and removal, as clicks and drags reach the nodes
        // through them.
        EXPECT_EQ(roads.rc->_roadNodes.size(), step.nodes.size()) << "one marker per node";
    }

    // A click on marker 0 selects its node without moving it; insert then goes in front.
    RoadNode& first = *roads.rc->_roadNodes[0];
    first.OnPointerClick(engine::PointerEventData{});
    EXPECT_EQ(roads.rc->cmb->selectedNodeIndex, 0);
    // Node 0 has no neighbour in front to halve the distance to, so the new node goes one unit
    // before it, at (-1, 0).
    roads.insertFun();
    EXPECT_EQ(Nodes(roads), V({{-1, 0}, {0, 0}, {1, 0}, {2, 0}}));
    Step(1);
    // False means nothing was left to rebuild: the frame just stepped had already done it.
    EXPECT_FALSE(roads.rc->cmb->RefreshMesh()) << "the ribbon is rebuilt in the next frame";

    // Drags: over the ground plane's edge the pointer hits nothing and the node still follows it
    // on the ground; over a collider it takes the hit point; into the sky it stays.
    RoadNode& marker = *roads.rc->_roadNodes[1];
    // Turns a ground point into the pointer position that covers it, dropping the depth. The drag
    // then has to undo this projection through the same camera.
    const auto screenOf = [&](engine::Vector3 ground) {
        const engine::Vector3 at = camera->WorldToScreenPoint(ground);
        return engine::Vector2(at.x, at.y);
    };
    // The event carries no hit object, so the node's place must come from the pointer's ray
    // meeting the ground.
    engine::PointerEventData miss;
    miss.position = screenOf({6, 0, 4});
    marker.OnDrag(miss);
    EXPECT_NEAR(Nodes(roads)[1].x, 6.0f, 1e-3f);
    // A node's y is the world's z: the ground point (6, 0, 4) becomes node (6, 4).
    EXPECT_NEAR(Nodes(roads)[1].y, 4.0f, 1e-3f);
    EXPECT_NEAR(marker.transform().position().z, 4.0f, 1e-3f);
    EXPECT_EQ(roads.rc->cmb->selectedNodeIndex, 1);

    engine::PointerEventData onGround;
    onGround.position = screenOf({8, 0, -2});
    // Naming a hit object is what sets this drag apart from the one before; the position then
    // comes from the hit point.
    onGround.pointerCurrentRaycast.gameObject = &editor.mapPlane->gameObject();
    // The hit lies slightly below the ground, so the marker check would fail if its height were
    // taken from here too.
    onGround.pointerCurrentRaycast.worldPosition = {8.0f, -0.01f, -2.0f};
    marker.OnDrag(onGround);
    // Exact equality works because x and z are taken straight from the hit point. The projected
    // drag above goes through the camera and needs a tolerance.
    EXPECT_EQ(Nodes(roads)[1], engine::Vector2(8, -2));
    EXPECT_EQ(marker.transform().position().y, 0.0f) << "markers stand on the ground";

    engine::PointerEventData sky;
    // A point far above the top of the view, whose ray points away from the ground.
    sky.position = engine::Vector2(640, 100000);
    marker.OnDrag(sky);
    EXPECT_EQ(Nodes(roads)[1], engine::Vector2(8, -2)) << "a ray that never meets the ground moves nothing";

    // A second road; emptying the selected one removes it and selects the first that is left.
    roads.addRoadFun();
    ASSERT_EQ(roads.rcs.size(), 2u);
    // The added road is the selected one and starts with three nodes, so three removals empty it
    // and take the road away as well.
    for (int i = 0; i < 3; ++i)
        roads.removeFun();
    ASSERT_EQ(roads.rcs.size(), 1u);
    EXPECT_EQ(roads.rc.Get(), roads.rcs[0].Get());
    // Takes away the last road, which leaves rc empty for the calls below.
    roads.removeRoadFun();
    EXPECT_TRUE(roads.rcs.empty());
    roads.addFun();
    roads.insertFun();
    roads.removeFun();
    EXPECT_EQ(roads.rc.Get(), nullptr) << "node edits without a selected road do nothing";
}

TEST_F(MapEditorScreenTest, SavedLanesAreTheThreeLanesOfTheDrawnNodes) {
    UseMaps({});
    MapEditorUI& editor = OpenEditor();
    editor.mapListUI->newFun();
    editor.mapListUI->openFun();
    Step(2);
    RoadUI& roads = *editor.roadUI;
    // Adds a fourth node at (3, 0), the one with index 3 that is dragged below. Moving it to (12,
    // 8) bends the road, so the lanes are not just straight lines.
    roads.addFun();
    engine::PointerEventData drag;
    const engine::Vector3 at = camera->WorldToScreenPoint({12, 0, 8});
    drag.position = engine::Vector2(at.x, at.y);
    roads.rc->_roadNodes[3]->OnDrag(drag);
    editor.saveFun();

    const MapDatas file = *FileTable();
    const GameLib::Data::Road& road = file.Data().at(1).Road()[0];
    // The expected lanes are calculated afresh from the nodes still on screen. Both sides come
    // from the same calculation, so the points are compared exactly and any loss in writing or
    // reading the file would show.
    const CurveMeshBuilder::Lanes lanes = *roads.rc->cmb->CalculateWayPoint(3);
    ASSERT_EQ(road.Waypoints().size(), 3u);
    for (std::size_t lane = 0; lane < 3; ++lane) {
        ASSERT_EQ(road.Waypoints()[lane].Points().size(), lanes[lane].size());
        for (std::size_t p = 0; p < lanes[lane].size(); ++p) {
            EXPECT_EQ(road.Waypoints()[lane].Points()[p].X(), lanes[lane][p].x);
            EXPECT_EQ(road.Waypoints()[lane].Points()[p].Y(), lanes[lane][p].y);
        }
    }
    // Besides the lanes, the drawn nodes themselves are stored, so the road can be edited again
    // after loading.
    ASSERT_EQ(road.Curve().size(), 4u);
    EXPECT_NEAR(road.Curve()[3].X(), 12.0f, 1e-3f);
    EXPECT_NEAR(road.Curve()[3].Y(), 8.0f, 1e-3f);
}

TEST_F(MapEditorScreenTest, ASaveThatTheBattleWouldRefuseIsRefusedWithATipNamingWhatIsMissing) {
    GameLib::Data::WaveMonster entry;
    // The entry is complete apart from its road, so nothing else in it should cause the refusal. X
    // counts roads from 0, and map 2 has one road, so only 0 would fit.
    entry.set_MonsterId(1001);
    entry.set_MonsterNum(1);
    entry.set_X(1);  // a second road the map does not have
    entry.set_Y(0);
    MapData waving = Map(2, 100, {P(0, 0), P(10, 0)});
    waving.mutable_Waves().Data().emplace_back().Monsters().push_back(entry);
    UseMaps({Map(1, 100, {P(0, 0), P(10, 0), P(20, 0)}), waving});
    MapEditorUI& editor = OpenEditor();
    editor.mapListUI->openFun();
    Step(2);
    RoadUI& roads = *editor.roadUI;
    // Two removals bring the three nodes down to one, which is too short for a road but does not
    // yet remove it.
    roads.removeFun();
    roads.removeFun();
    ASSERT_EQ(Nodes(roads).size(), 1u);
    editor.saveFun();
    Step(2);
    // The 0 put into the text is the index of the road that is too short.
    EXPECT_TRUE(
        TipShows(TextFormat::Format(GameControl::getLang(LanguageKey::mapEditor_roadTooShort), {"0"})));
    // No file existed before the save, so its absence proves that the refusal came before any
    // write.
    EXPECT_FALSE(FileTable().has_value()) << "nothing is written";
    // The refused save must not touch the table either: the three stored nodes remain although the
    // panel shows one.
    EXPECT_EQ(holder->mapDatas.Data().at(1).Road()[0].Curve().size(), 3u) << "the map keeps its roads";

    // Opening map 2 leaves the refused road of map 1 behind, so only the wave can stop the next
    // save.
    editor.mapListUI->list->setSelectIndex(1);
    editor.mapListUI->openFun();
    Step(2);
    editor.saveFun();
    Step(2);
    // The 1 among the arguments is the road index the entry asks for; the tip must name it so the
    // player can find the wrong value.
    EXPECT_TRUE(TipShows(
        TextFormat::Format(GameControl::getLang(LanguageKey::mapEditor_waveBadRoad), {"0", "0", "1", "0"})));
    EXPECT_FALSE(FileTable().has_value());
}

TEST_F(MapEditorScreenTest, TheEditorIsEnteredAndLeftAsASceneOfItsOwn) {
    UseMaps({Map(1, 100, {P(0, 0), P(10, 0)})});
    MapEditorUI& editor = OpenEditor();
    EXPECT_EQ(UIManager::getUI(UIName::mainui), nullptr) << "the editor replaces the main menu";
    EXPECT_EQ(camera->transform().position(), engine::Vector3(0, 43, -48))
        << "the battle's view of the ground";
    // The ground has to exist as soon as the screen is open, while roads appear only once a map is
    // opened.
    ASSERT_NE(engine::GameObject::Find("mapEditorLevel/mapPlane"), nullptr);
    editor.mapListUI->openFun();
    Step(2);
    ASSERT_NE(engine::GameObject::Find("mapEditorLevel/road"), nullptr);

    editor.closeFun();
    // Closing takes effect over the following frames, so the swap back to the main menu is checked
    // only after them.
    Step(2);
    EXPECT_EQ(UIManager::getUI(UIName::mapeditorui), nullptr);
    EXPECT_NE(UIManager::getUI(UIName::mainui), nullptr);
    // Checking the parent object is enough, since the ground and the roads were found beneath it
    // above.
    EXPECT_EQ(engine::GameObject::Find("mapEditorLevel"), nullptr) << "roads, markers and ground go with it";
    EXPECT_EQ(camera->transform().position(), engine::Vector3(0, 30, 110)) << "the main scene's view";
}

TEST_F(MapEditorScreenTest, AMapMadeWhileTheFileCannotBeWrittenIsStillListedAndOpens) {
    UseMaps({Map(4)});
    MapEditorUI& editor = OpenEditor();
    MapListUI& list = *editor.mapListUI;
    // Keeps every write failing until the folder is removed at the end, for both new maps alike.
    std::filesystem::create_directories(MapFile());  // a folder where the file should be: writes fail
    // Ids run on from 4 although neither write succeeds: the first map gets 5 and the second 6.
    // With the map loaded at the start, that makes three rows.
    list.newFun();
    list.newFun();
    EXPECT_EQ(list.list->getItemNum(), 3);
    EXPECT_EQ(list.selectedMapId(), 6) << "the list and the counter stay in step with the table";
    list.openFun();
    Step(2);
    EXPECT_EQ(MapEditorControl::currentMapId(), 6);
    EXPECT_TRUE(TipShows(GameControl::getLang(LanguageKey::mapEditor_saveFailed)));
    // Works because the folder is still empty; std::filesystem::remove refuses a folder with
    // content.
    std::filesystem::remove(MapFile());
}

// The road colour of the opened map tints every ribbon through its own property block, as the
// battle tints them; the shared material keeps its colour.
TEST_F(MapEditorScreenTest, RoadsWearTheOpenedMapsRoadColour) {
    MapData coloured = Map(1, 100, {P(0, 0), P(10, 0)});
    // Refers to the colour inside the map, so the four setters fill it in place before the map is
    // handed to UseMaps.
    GameLib::Data::MapColor& colour = coloured.mutable_RoadColor();
    colour.set_R(0.8f);
    colour.set_G(0.2f);
    colour.set_B(0.1f);
    colour.set_A(1.0f);
    UseMaps({coloured});
    MapEditorUI& editor = OpenEditor();
    editor.mapListUI->openFun();
    // One road comes from the map and one is added later, so both ways of making a road are
    // checked. No frame is stepped in between, so the tint has to be set as the road is made.
    editor.roadUI->addRoadFun();
    ASSERT_EQ(editor.roadUI->rcs.size(), 2u);
    for (const auto& road : editor.roadUI->rcs) {
        const auto* renderer = road->gameObject().GetComponent<engine::MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        // A new block for each road, so the colour read from one cannot pass for the next.
        engine::MaterialPropertyBlock block;
        renderer->GetPropertyBlock(block);
        EXPECT_EQ(block.GetColor("_BaseColor"), engine::Color(0.8f, 0.2f, 0.1f, 1.0f));
    }
}

TEST_F(MapEditorScreenTest, TheMapListLogsWhatEachMapLacksWhenItStarts) {
    // Each entry breaks one rule only. This one asks for road 2 where the indexes are 0 and 1,
    // while its Y of -1 is allowed.
    GameLib::Data::WaveMonster wrongRoad;
    wrongRoad.set_X(2);
    wrongRoad.set_Y(-1);
    // The other way round: road 0 exists, but lane 3 lies outside 0 to 2.
    GameLib::Data::WaveMonster wrongLane;
    wrongLane.set_X(0);
    wrongLane.set_Y(3);
    MapData waving = Map(2, 300, {P(0, 0), P(1, 0)});
    // Doubling the road makes the count 2, the number that must appear at the end of the road
    // message. It also shows that X equal to the count is already too large.
    waving.Road().push_back(waving.Road()[0]);
    // Lives, gold and a tower place are given to map 2 so that those three complaints can come
    // from map 1 alone, hence the counts of one.
    waving.set_Life(20);
    waving.TowerPos().push_back(P(0, 0));
    auto& monsters = waving.mutable_Waves().Data().emplace_back().Monsters();
    monsters.push_back(wrongRoad);
    monsters.push_back(wrongLane);
    UseMaps({Map(1), waving});
    engine::LogCapture log;
    const engine::LogLevel level = engine::Log::MinimumLevel();
    engine::Log::SetMinimumLevel(engine::LogLevel::Debug);
    OpenEditor();
    engine::Log::SetMinimumLevel(level);
    const std::vector<std::string> lines = log.Messages(engine::LogLevel::Debug);
    // Counts whole lines that match exactly, so a message with a different map id or road count is
    // not counted.
    const auto count = [&](const std::string& text) { return std::count(lines.begin(), lines.end(), text); };
    // The opening and closing lines come once for the whole check, not once for each of the two
    // maps.
    EXPECT_EQ(count("检测地图的配置信息是否正确："), 1);
    EXPECT_EQ(count("防御塔的放置位置数量为0，请添加防御塔放置位置！"), 1) << "map 1 only";
    EXPECT_EQ(count("初始金币太少了没法购买防御塔！！！"), 1);
    EXPECT_EQ(count("初始生命值不可以小于0！"), 1);
    EXPECT_EQ(count("地图ID：2的怪物配置里发生错误:X的值是路的索引,设置应大于等于0或小于当前路的数量：2"), 1);
    EXPECT_EQ(count("地图ID：2的怪物配置里发生错误:Y的值范围是0-2或-1"), 1);
    EXPECT_EQ(count("地图信息检查完毕！！！！"), 1);
}

TEST_F(MapEditorScreenTest, PicturesOfTheMapListAndTheRoadPanel) {
    // Pictures need a working graphics context; without one the test stops here and shows the
    // reason.
    ASSERT_TRUE(gl.ok()) << gl.error();
    ShootTheListAndTheRoadPanel("");
}

using LargeMapEditorScreenTest = EditorFixtureAt<1920, 1080>;

// The same pictures at a larger screen size, with a suffix of their own to tell them from the set
// above.
TEST_F(LargeMapEditorScreenTest, PicturesOfTheMapListAndTheRoadPanelAt1920x1080) {
    ASSERT_TRUE(gl.ok()) << gl.error();
    ShootTheListAndTheRoadPanel("_1920x1080");
}

}  // namespace
}  // namespace EditorTest
