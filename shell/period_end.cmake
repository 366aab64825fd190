# Period-end processing: entry generators and purges (core), the Posting
# Summary, the opening-balance tool and the menu commands (ui).
target_sources(corvana_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PeriodEnd.cpp ${CMAKE_CURRENT_LIST_DIR}/PeriodEnd.h
  ${CMAKE_CURRENT_LIST_DIR}/ClosingEntries.cpp ${CMAKE_CURRENT_LIST_DIR}/ClosingEntries.h
  ${CMAKE_CURRENT_LIST_DIR}/DepreciationEntries.cpp ${CMAKE_CURRENT_LIST_DIR}/DepreciationEntries.h
  ${CMAKE_CURRENT_LIST_DIR}/PayrollEntries.cpp ${CMAKE_CURRENT_LIST_DIR}/PayrollEntries.h
  ${CMAKE_CURRENT_LIST_DIR}/PayrollTaxes.cpp ${CMAKE_CURRENT_LIST_DIR}/PayrollTaxes.h
  ${CMAKE_CURRENT_LIST_DIR}/Purges.cpp ${CMAKE_CURRENT_LIST_DIR}/Purges.h
  ${CMAKE_CURRENT_LIST_DIR}/OpeningBalance.cpp ${CMAKE_CURRENT_LIST_DIR}/OpeningBalance.h
)
target_sources(corvana_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PeriodEndCommands.cpp ${CMAKE_CURRENT_LIST_DIR}/PeriodEndCommands.h
  ${CMAKE_CURRENT_LIST_DIR}/frmPost.cpp ${CMAKE_CURRENT_LIST_DIR}/frmPost.h
  ${CMAKE_CURRENT_LIST_DIR}/frmMakeOb.cpp ${CMAKE_CURRENT_LIST_DIR}/frmMakeOb.h
)
