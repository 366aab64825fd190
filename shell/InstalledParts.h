// What the install functions fill besides the window registry (the report
// builders, the pages of a multi-page window, the report window's output):
// one object of each type per shell, made on first use and destroyed with the
// shell. A second main window, or the next test's, starts from empty ones.
#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace corvana
{

class InstalledParts
{
public:
    // The object of type T, made (default-constructed) on first use.
    template <typename T> T& get()
    {
        std::shared_ptr<void>& slot = m_parts[std::type_index(typeid(T))];
        if (!slot)
            slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

private:
    // shared_ptr<void> keeps each object's own deleter.
    std::unordered_map<std::type_index, std::shared_ptr<void>> m_parts;
};

} // namespace corvana
