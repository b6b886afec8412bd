#pragma once

#include <concepts>
#include <functional>
#include <utility>

// A content record's place for a mesh, material or sprite. The scenes assign it a maker; the art is made when it is
// first asked for, and kept. A slot without a maker gives an empty T.
//
//     item.icon = [type] { return art::ItemIcon(type); };
//     image->SetSprite(item.icon);
template <class T>
class ArtSlot {
public:
    template <std::invocable Maker>
    ArtSlot& operator=(Maker make) {
        m_Make = std::move(make);
        m_Art = T{};
        return *this;
    }

    const T& Get() const {
        if (m_Make) m_Art = std::exchange(m_Make, nullptr)();
        return m_Art;
    }
    operator const T&() const { return Get(); }

private:
    mutable std::function<T()> m_Make;
    mutable T m_Art{};
};
