#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldRenderer.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

using Names = std::vector<std::string>;

class SortingOrder : public Testing::WorldFixture {
protected:
    SpriteRenderer* Add(const std::string& name, int order, float z = 0, int layer = SortingLayer::DefaultID,
                        GameObject* parent = nullptr) {
        auto* o = GameObject::Create(name, parent);
        o->GetTransform().SetLocalPosition({0, 0, z});
        auto* r = o->AddComponent<SpriteRenderer>();
        r->SetSortingOrder(order);
        r->SetSortingLayerID(layer);
        return r;
    }
    GameObject* Group(const std::string& name, int order, GameObject* parent = nullptr) {
        auto* o = GameObject::Create(name, parent);
        o->AddComponent<SortingGroup>()->SetSortingOrder(order);
        return o;
    }
    static Names Drawn(const std::vector<Renderer*>& renderers) {
        Names names;
        for (auto* r : renderers)
            names.push_back(r->GetGameObject().Name());
        return names;
    }
    static Names Drawn() { return Drawn(WorldRenderer::SortedRenderers()); }
};

TEST_F(SortingOrder, LayerThenOrderThenDistanceThenCreation) {
    int top = SortingLayer::Add("Top");
    Add("TopLayerLowOrder", -50, 0, top);
    Add("Order2", 2);
    Add("Order1Near", 1, -1);
    Add("Order1Far", 1, 3);
    Add("Order1FirstMade", 1, 0);
    Add("Order1SecondMade", 1, 0);
    EXPECT_EQ(Drawn(), (Names{"Order1Far", "Order1FirstMade", "Order1SecondMade", "Order1Near", "Order2",
                              "TopLayerLowOrder"}));
}

TEST_F(SortingOrder, ChangingTheOrderReordersTheNextFrame) {
    auto* a = Add("A", 0);
    Add("B", 1);
    EXPECT_EQ(Drawn(), (Names{"A", "B"}));
    a->SetSortingOrder(2);
    EXPECT_EQ(Drawn(), (Names{"B", "A"}));
}

TEST_F(SortingOrder, SortingGroupSortsItsSubtreeAsOneUnit) {
    GameObject* tile = Group("Tile", 5);
    Add("Outside4", 4);
    Add("Picture", 100, 0, SortingLayer::DefaultID, tile);
    Add("Frame", -100, 0, SortingLayer::DefaultID, tile);
    Add("Outside6", 6);
    EXPECT_EQ(Drawn(), (Names{"Outside4", "Frame", "Picture", "Outside6"}));
}

TEST_F(SortingOrder, TwoGroupsNeverInterleave) {
    GameObject* low = Group("Low", 1);
    GameObject* high = Group("High", 2);
    Add("HighBack", -10, 0, SortingLayer::DefaultID, high);
    Add("LowFront", 10, 0, SortingLayer::DefaultID, low);
    Add("LowBack", -10, 0, SortingLayer::DefaultID, low);
    Add("HighFront", 10, 0, SortingLayer::DefaultID, high);
    EXPECT_EQ(Drawn(), (Names{"LowBack", "LowFront", "HighBack", "HighFront"}));
}

TEST_F(SortingOrder, NestedGroupSortsInsideItsParentGroup) {
    GameObject* outer = Group("Outer", 0);
    GameObject* inner = Group("Inner", 1, outer);
    Add("InnerPiece", -100, 0, SortingLayer::DefaultID, inner);
    Add("OuterPiece", 2, 0, SortingLayer::DefaultID, outer);
    Add("OuterBack", 0, 0, SortingLayer::DefaultID, outer);
    Add("After", 1);
    EXPECT_EQ(Drawn(), (Names{"OuterBack", "InnerPiece", "OuterPiece", "After"}));
}

TEST_F(SortingOrder, DisabledGroupLeavesItsRenderersToSortAlone) {
    GameObject* tile = Group("Tile", 5);
    Add("Piece", -1, 0, SortingLayer::DefaultID, tile);
    Add("Outside", 0);
    tile->GetComponent<SortingGroup>()->SetEnabled(false);
    EXPECT_EQ(Drawn(), (Names{"Piece", "Outside"}));
}

TEST_F(SortingOrder, OnlyEnabledRenderersOnActiveObjectsDraw) {
    auto* hidden = Add("Hidden", 0);
    auto* asleep = Add("Asleep", 1);
    Add("Shown", 2);
    hidden->SetEnabled(false);
    asleep->GetGameObject().SetActive(false);
    EXPECT_EQ(Drawn(), (Names{"Shown"}));
    hidden->SetEnabled(true);
    asleep->GetGameObject().SetActive(true);
    EXPECT_EQ(Drawn(), (Names{"Hidden", "Asleep", "Shown"}));
    Destroy(&asleep->GetGameObject());
    RunFrames(1);
    EXPECT_EQ(Drawn(), (Names{"Hidden", "Shown"}));
}

TEST_F(SortingOrder, UnknownLayerNameFallsBackToDefault) {
    Testing::LogCapture log;
    auto* r = Add("A", 0);
    r->SetSortingLayerName("NoSuchLayer");
    EXPECT_EQ(r->SortingLayerID(), SortingLayer::DefaultID);
    EXPECT_TRUE(log.Contains("NoSuchLayer"));
}

TEST_F(SortingOrder, LayersAreForgottenByAWorldReset) {
    SortingLayer::Add("Temporary");
    World::Reset();
    EXPECT_EQ(SortingLayer::NameToID("Temporary"), -1);
    EXPECT_EQ(SortingLayer::Names(), (Names{"Default"}));
}

TEST_F(SortingOrder, CameraDrawsOnlyBetweenItsClipPlanes) {
    auto* o = GameObject::Create("Camera");
    o->GetTransform().SetLocalPosition({0, 0, -10});
    auto* camera = o->AddComponent<Camera>();
    Add("Board", 0, 0);
    Add("BehindTheEye", 1, -20);
    Add("TooFar", 2, 1000);
    EXPECT_EQ(Drawn(WorldRenderer::DrawOrder(*camera)), (Names{"Board"}));
}

} // namespace
