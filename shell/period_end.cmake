# Period-end processing: entry generators (core) and the Posting Summary,
# opening-balance tool and menu commands (ui).
target_sources(corvana_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PeriodEndCommands.cpp ${CMAKE_CURRENT_LIST_DIR}/PeriodEndCommands.h
)
