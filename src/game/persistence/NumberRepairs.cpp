#include "game/persistence/NumberRepairs.h"

#include "game/persistence/CGameData.h"

#include <algorithm>
#include <cmath>

namespace {

// Beyond any real game, with room left to add and multiply.
constexpr int kLargestInt = 1'000'000'000;
constexpr float kLargestFloat = 1e15f;
constexpr float kFarthestMetres = 100;
constexpr Vec3 kDoorstep{0, 0, -1};

template <class T>
void Repair(T& field);
template <class T>
void Repair(std::optional<T>& slot);

void Repair(int& number) { number = std::clamp(number, -kLargestInt, kLargestInt); }

void Repair(float& number) {
    if (number >= -kLargestFloat && number <= kLargestFloat) return;
    number = std::isfinite(number) ? std::copysign(kLargestFloat, number) : 0;
}

// Here and below, "not a number" fails the comparison.
void Repair(Vector3Serializer& position) {
    if (!(glm::length(position.Data()) <= kFarthestMetres)) position.SetData(kDoorstep);
}

// All zeros is how a record writes a rotation that it does not use.
void Repair(QuaternionSerializer& rotation) {
    const bool isUnit = std::abs(glm::length(rotation.Data()) - 1) < 0.01f;
    if (!isUnit && rotation != QuaternionSerializer{}) rotation = {.w = 1};
}

void Repair(std::vector<bool>&) {}

template <class T>
void Repair(std::vector<T>& list) {
    for (T& entry : list) Repair(entry);
}

template <class T>
void Repair(std::optional<T>& slot) {
    if (slot) Repair(*slot);
}

template <class T>
void Repair(T& field) {
    if constexpr (requires { T::kFieldNames; }) field.VisitFields([](auto&... fields) { (Repair(fields), ...); });
}

}  // namespace

void RepairNumbers(CGameData& record) { Repair(record); }
