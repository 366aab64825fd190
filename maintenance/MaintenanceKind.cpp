// The six record kinds in the order of their tabs.
#include "maintenance/MaintenanceKind.h"

#include <array>
#include <functional>

namespace corvana
{

bool isMaintenanceTab(int tab)
{
    return tab >= 0 && tab < MaintenanceTabCount;
}

const MaintenanceKind& maintenanceKind(int tab)
{
    static const std::array<std::reference_wrapper<const MaintenanceKind>, MaintenanceTabCount> kinds { accountKind(),
        vendorKind(), customerKind(), assetKind(), employeeKind(), inventoryKind() };
    return kinds[static_cast<std::size_t>(isMaintenanceTab(tab) ? tab : 0)];
}

} // namespace corvana
