/*
 * Lays out a grid of slots and keeps the goods or boxes standing in it, together with a count, a
 * label and price tags. Setting an item type or box size fixes the cell size,
 * CalculatePositionList turns that into slots, and only then can things be spawned or posed.
 * Callers send a thing to its slot and then register it; the adding and removing methods keep the
 * count, tags and, for goods, the drawn rows in step. The item list follows slot order, which
 * repositioning and row hiding rely on.
 */
#include "game/shop/ShelfCompartment.h"

#include "engine/core/Lists.h"
#include "game/frame/CGameManager.h"
#include "game/frame/SoundManager.h"
#include "game/persistence/CPlayerData.h"
#include "game/persistence/InventoryBase.h"
#include "game/shop/InteractablePackagingBox_Item.h"
#include "game/shop/InteractablePriceTag.h"
#include "game/shop/Item.h"
#include "game/shop/ItemSpawnManager.h"
#include "game/shop/Shelf.h"
#include "game/shop/WarehouseShelf.h"

namespace {

// Measured in the units of m_SizeX, m_SizeY and m_SizeZ. A compartment of 4 by 8 by 2 gets 1
// column, 2 rows and 1 layer for big boxes, so 2 slots; small ones get 2 layers, so 4 slots.
constexpr Vec3 kBigBoxSize{4, 4, 2};
constexpr Vec3 kSmallBoxSize{4, 4, 1};
constexpr int kLargestUnthinnedCount = 8;

int ItemCountIn(const InteractablePackagingBox_Item* box) { return box->m_ItemCompartment->GetItemCount(); }

}  // namespace

// Goes through the full tag list, because TagsInUse is empty for goods that are not for sale.
// m_ItemNotForSale must be set before this runs, or the tags stay active.
void ShelfCompartment::InitShelf(Shelf* shelf) {
    m_Shelf = shelf;
    m_CustomerStandLoc->SetPosition(Flat(m_CustomerStandLoc->Position()));
    for (InteractablePriceTag* tag : m_InteractablePriceTagList) {
        tag->Init(this);
        if (m_ItemNotForSale) tag->GetNode().SetActive(false);
    }
}

void ShelfCompartment::SetWarehouseShelf(WarehouseShelf* warehouseShelf) {
    m_WarehouseShelf = warehouseShelf;
    for (InteractablePriceTag* tag : m_InteractablePriceTagList) tag->Init(this);
}

// Needs SetWarehouseShelf first. The rack is asked on each call because racks are renumbered when
// one is removed.
int ShelfCompartment::GetWarehouseIndex() const { return m_WarehouseShelf->GetIndex(); }

// The label and the grid.

void ShelfCompartment::SetCompartmentItemType(EItemType itemType) {
    if (itemType <= EItemType::None || itemType >= EItemType::Max) return ResetLabel();
    const ItemData& item = InventoryBase::GetItemData(itemType);
    m_ItemType = itemType;
    m_CurrentItemSize = item.itemDimension;
    m_IsTallItem = item.isTallItem;
    if (m_ApplyScaleOffset) {
        m_PosYOffsetInBox = item.posYOffsetInBox;
        m_ScaleOffsetInBox = item.scaleOffsetInBox;
    }
    // The argument counts only for a rack without boxes; otherwise the label or the first box
    // decides the image.
    SetPriceTagItemImage(EItemType::None);
    SetPriceTagVisibility(true);
}

// The cell size falls back to 1, but the slots stay as they are until the next
// CalculatePositionList.
void ShelfCompartment::ResetLabel() {
    m_ItemType = EItemType::None;
    m_CurrentItemSize = Vec3(1);
    m_PosYOffsetInBox = 0;
    m_ScaleOffsetInBox = 0;
    SetPriceTagVisibility(false);
}

// A locked label survives the last item, so the compartment still shows what belongs there.
// Without a game manager the lock counts as off.
void ShelfCompartment::ReleaseLabelIfEmpty() {
    const CGameManager* game = CGameManager::Find();
    const bool isLocked = m_CanLockItemLabel && game && game->m_LockItemLabel;
    if (m_ItemAmount <= 0 && !isLocked) ResetLabel();
}

// Unlike ReleaseLabelIfEmpty, this clears a locked label too.
void ShelfCompartment::RemoveLabel(bool playSound) {
    if (m_ItemAmount > 0) return;
    if (playSound) SoundManager::GenericConfirm();
    ResetLabel();
}

// With something inside, nothing changes and a mismatch shows only in the returned type. When
// empty, even a label kept by the lock is replaced, and the grid is rebuilt because the cell size
// may differ.
EItemType ShelfCompartment::CheckItemType(EItemType itemType) {
    if (m_ItemAmount <= 0) {
        SetCompartmentItemType(itemType);
        CalculatePositionList();
    }
    return m_ItemType;
}

// Slots are numbered along the columns, then the rows, then the layers. With sizes 4, 8 and 1, an
// item of 2 by 2 by 1 gives 2 columns, 4 rows and 1 layer, so 8 slots; slot 5 is column 1 of row
// 2.
void ShelfCompartment::CalculatePositionList() {
    const auto edgeTo = [this](const Node* end) { return Length(m_StartLoc->ToLocal(end->Position())); };
    const float width = edgeTo(m_EndWidthLoc);
    const float height = edgeTo(m_EndHeightLoc);
    m_Depth = edgeTo(m_EndDepthLoc);

    const float tallness = m_IsTallItem && m_AffectedByTallItem ? 2 : 1;
    m_MaxItemX = RoundToInt(float(m_SizeX) / m_CurrentItemSize.x);
    const int rows = RoundToInt(float(m_SizeY) / m_CurrentItemSize.y);
    const int layers = RoundToInt(float(m_SizeZ) / (m_CurrentItemSize.z * tallness));
    m_MaxItemCount = m_MaxItemX * rows * layers;

    // Gives the centre of a cell: a length of 1 split in 4 yields 0.125, 0.375, 0.625 and 0.875.
    const auto middle = [](float length, int count, int index) {
        return length / float(count) * (float(index) + 0.5f);
    };
    m_ItemPosList.clear();
    for (int layer = 0; layer < layers; ++layer) {
        // Boxes come in two heights, and both stand on the floor of their layer.
        const float offset = m_CanPutBox ? middle(height, layers, 0) : m_PosYOffsetInBox;
        // For boxes the offset is half a layer and cancels the half in the centre: at tallness 1,
        // a height of 1 with 2 layers gives 0 and 0.5.
        const float rise = (middle(height, layers, layer) * tallness - offset) * (m_HeightGoesUp ? 1.f : -1.f);
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < m_MaxItemX; ++column) {
                m_ItemPosList.emplace_back(-middle(width, m_MaxItemX, column), rise, middle(m_Depth, rows, row));
            }
        }
    }
    // Points made earlier move to the new grid, so pointers to them stay usable. Those beyond a
    // smaller grid keep their old pose until it grows again.
    for (int slot = 0; slot < std::min(Count(m_PosList), m_MaxItemCount); ++slot) PoseOnSlot(*m_PosList[slot], slot);
}

Vec3 ShelfCompartment::SlotPosition(int slot) const { return m_StartLoc->ToWorld(m_ItemPosList.at(slot)); }

void ShelfCompartment::PoseOnSlot(Node& node, int slot) const {
    node.SetPose(SlotPosition(slot), m_StartLoc->Rotation());
    node.SetLocalScale(1 + m_ScaleOffsetInBox);
}

// Points are made in order without gaps, so a point's index is its slot. Making one beyond the
// grid throws from at(), so callers check HasEnoughSlot before asking for an empty slot.
Node& ShelfCompartment::SlotPoint(int slot) {
    while (Count(m_PosList) <= slot) {
        Node& point = m_PosListGrp->AddChild("Slot");
        PoseOnSlot(point, Count(m_PosList));
        m_PosList.push_back(point);
    }
    return *m_PosList.at(slot);
}

// Goods.

void ShelfCompartment::SpawnItem(int amount, bool spawnFromFront) {
    // The count is assigned, not added to, so the item list must be empty here. Without a label or
    // a calculated grid nothing is spawned.
    m_ItemAmount = m_ItemType == EItemType::None ? 0 : ClampInt(amount, 0, Count(m_ItemPosList));
    for (int n = 0; n < m_ItemAmount; ++n) {
        Item* item = ItemSpawnManager::GetItem(m_StoredItemListGrp, m_ItemType);
        // Filling from the back with 32 slots and 3 items uses slots 31, 30 and 29; inserting each
        // at the front leaves the list in the order 29, 30, 31.
        PoseOnSlot(item->GetNode(), spawnFromFront ? n : m_MaxItemCount - 1 - n);
        m_StoredItemList.insert(spawnFromFront ? m_StoredItemList.end() : m_StoredItemList.begin(), item);
    }
    ShowWantedRows();
    RefreshTagTexts();
}

// Does not check for room. Adding to the front belongs with GetLastEmptySlotTransform, adding to
// the end with GetEmptySlotTransform; mixing them breaks the match between list and slots.
void ShelfCompartment::AddItem(Item* item, bool addToFront) {
    ++m_ItemAmount;
    m_StoredItemList.insert(addToFront ? m_StoredItemList.begin() : m_StoredItemList.end(), item);
    ShowWantedRows();
    RefreshTagTexts();
}

void ShelfCompartment::RemoveItem(Item* item) {
    if (!RemoveFirst(m_StoredItemList, item)) return;
    --m_ItemAmount;
    // The item may stand in a hidden row, and ShowWantedRows no longer reaches it once it has left
    // the list.
    item->SetMeshVisible(true);
    ShowWantedRows();
    ReleaseLabelIfEmpty();
    RefreshTagTexts();
}

Item* ShelfCompartment::TakeItemToHand(bool getLastItem) {
    Item* item = getLastItem ? GetLastItem() : GetFirstItem();
    if (item) RemoveItem(item);
    return item;
}

Item* ShelfCompartment::GetFirstItem() const {
    return m_StoredItemList.empty() ? nullptr : m_StoredItemList.front().Get();
}
Item* ShelfCompartment::GetLastItem() const {
    return m_StoredItemList.empty() ? nullptr : m_StoredItemList.back().Get();
}

// Closes gaps by packing the items against one end, in list order. Only positions change; rotation
// and scale stay as PoseOnSlot set them.
void ShelfCompartment::RefreshItemPosition(bool spawnFromFront) {
    const int firstSlot = spawnFromFront ? 0 : m_MaxItemCount - Count(m_StoredItemList);
    for (int n = 0; n < Count(m_StoredItemList); ++n)
        m_StoredItemList[n]->GetNode().SetPosition(SlotPosition(firstSlot + n));
}

void ShelfCompartment::DisableAllItem() {
    m_ItemAmount -= Count(m_StoredItemList);
    // The member list is emptied first, so the loop runs over a detached list. Label and tags are
    // left as they were.
    for (Item* item : std::exchange(m_StoredItemList, {})) {
        if (item) item->DisableItem();
    }
}

// Boxes.

bool ShelfCompartment::CheckBoxType(bool isBigBox) {
    if (m_ItemAmount <= 0) {
        SetCompartmentBoxType(isBigBox);
        CalculatePositionList();
    }
    return m_IsBigBox;
}

void ShelfCompartment::SetCompartmentBoxType(bool isBigBox) {
    m_IsBigBox = isBigBox;
    m_CurrentItemSize = isBigBox ? kBigBoxSize : kSmallBoxSize;
}

// The first box speaks for all of them. A rack compartment without boxes accepts any type, even
// under a kept label.
bool ShelfCompartment::CheckBoxItemType(EItemType itemType) const {
    return m_InteractablePackagingBoxList.empty() ||
           m_InteractablePackagingBoxList.front()->m_ItemCompartment->GetItemType() == itemType;
}

void ShelfCompartment::AddBox(InteractablePackagingBox_Item* box) {
    ++m_ItemAmount;
    // The box must be listed before the label is set, since the tag image is taken from the first
    // box. Labelling overwrites the cell size, but the slots laid out for boxes remain.
    m_InteractablePackagingBoxList.push_back(box);
    SetCompartmentItemType(box->m_ItemCompartment->GetItemType());
    SetPriceTagItemAmountText();
}

// The other boxes stay where they are; ArrangeBoxItemBasedOnItemCount closes the gap.
void ShelfCompartment::RemoveBox(InteractablePackagingBox_Item* box) {
    if (!RemoveFirst(m_InteractablePackagingBoxList, box)) return;
    --m_ItemAmount;
    ReleaseLabelIfEmpty();
    SetPriceTagItemAmountText();
}

void ShelfCompartment::ArrangeBoxItemBasedOnItemCount() {
    auto& boxes = m_InteractablePackagingBoxList;
    // Among equally full boxes the later one goes first.
    std::ranges::reverse(boxes);
    // The stable sort keeps the reversed order among ties: counts A5, B8, C5 become B8, C5, A5. A
    // second call swaps A and C again.
    std::ranges::stable_sort(boxes, std::greater(), ItemCountIn);
    for (int n = 0; n < Count(boxes); ++n) boxes[n]->GetNode().SetPosition(SlotPosition(n));
}

InteractablePackagingBox_Item* ShelfCompartment::GetLastInteractablePackagingBox() const {
    return m_InteractablePackagingBoxList.empty() ? nullptr : m_InteractablePackagingBoxList.back().Get();
}

// Tags.

const std::vector<Ref<InteractablePriceTag>>& ShelfCompartment::TagsInUse() const {
    // Static, so that the returned reference outlives the call.
    static const std::vector<Ref<InteractablePriceTag>> none;
    return m_ItemNotForSale ? none : m_InteractablePriceTagList;
}

void ShelfCompartment::SetPriceTagVisibility(bool isVisible) {
    for (InteractablePriceTag* tag : TagsInUse()) tag->SetVisibility(isVisible);
}

void ShelfCompartment::SetIgnoreCull(bool ignoreCull) {
    for (InteractablePriceTag* tag : TagsInUse()) tag->SetIgnoreCull(ignoreCull);
}

void ShelfCompartment::SetPriceTagItemImage(EItemType itemType) {
    if (!m_CanPutBox) {
        itemType = m_ItemType;
    } else if (!m_InteractablePackagingBoxList.empty()) {
        itemType = m_InteractablePackagingBoxList.front()->m_ItemCompartment->GetItemType();
    }
    for (InteractablePriceTag* tag : TagsInUse()) tag->SetItemImage(itemType);
}

// Shows pieces, not boxes: two boxes holding 8 and 5 give 13, while m_ItemAmount is 2.
void ShelfCompartment::SetPriceTagItemAmountText() {
    int amount = Count(m_StoredItemList);
    for (const InteractablePackagingBox_Item* box : m_InteractablePackagingBoxList) amount += ItemCountIn(box);
    for (InteractablePriceTag* tag : TagsInUse()) tag->SetAmountText(amount);
}

void ShelfCompartment::SetPriceTagItemPriceText() {
    if (m_CanPutBox) return;
    for (InteractablePriceTag* tag : TagsInUse()) tag->SetPriceText(CPlayerData::GetItemPrice(m_ItemType, false));
}

void ShelfCompartment::RefreshPriceTagItemPriceText() {
    for (InteractablePriceTag* tag : TagsInUse()) tag->RefreshPriceText();
}

void ShelfCompartment::RefreshTagTexts() {
    SetPriceTagItemAmountText();
    SetPriceTagItemPriceText();
}

// Display.

void ShelfCompartment::SetVisibilityHalfItemMesh(bool isVisible) {
    // Called every frame, so the meshes are walked only when the state flips.
    if (std::exchange(m_IsHalved, !isVisible) != !isVisible) ShowWantedRows();
}

void ShelfCompartment::SetViewpoint(Vec3 eye) {
    const Vec3 toEye = eye - m_StartLoc->Position();
    // Measures how far the eye lies along the direction of the rows. With a depth of 0.5, an eye
    // 0.8 along it is behind the last row, however far to the side.
    const bool isBehind = glm::dot(toEye, m_StartLoc->Forward()) > m_Depth;
    // No camera sees goods through a solid back; every other view shows them all, unless thinned.
    const int rows = isBehind && m_HasSolidBack ? 0 : kAllRows;
    if (std::exchange(m_VisibleRows, rows) != rows) ShowWantedRows();
}

// Rows are counted from the list position, so adding or removing an item can shift the others into
// another row and this must run again. When halved, 12 items in 4 columns lose row 1, items 4 to
// 7.
void ShelfCompartment::ShowWantedRows() {
    const bool skipsOddRows = m_IsHalved && Count(m_StoredItemList) > kLargestUnthinnedCount;
    for (int n = 0; n < Count(m_StoredItemList); ++n) {
        const int row = n / m_MaxItemX;
        m_StoredItemList[n]->SetMeshVisible(row < m_VisibleRows && !(skipsOddRows && row % 2 == 1));
    }
}

// The flag is shared by the whole shelf and the last call wins, so switch the old compartment off
// before switching the next one on.
void ShelfCompartment::HighlightObject(bool isActive) {
    if (!m_Highlighter || !m_Shelf) return;
    m_Shelf->isCompartmentHighlighted = isActive;
    m_Highlighter->SetActive(isActive);
}
