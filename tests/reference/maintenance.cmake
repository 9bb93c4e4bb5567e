talvern_add_test(test_chart_maintenance SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_chartmaintenance.cpp
                 ${CMAKE_CURRENT_LIST_DIR}/MaintenanceFixture.h LIBS talvern_reference_maintenance)
talvern_add_test(test_supplier_maintenance SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_suppliermaintenance.cpp
                 ${CMAKE_CURRENT_LIST_DIR}/MaintenanceFixture.h LIBS talvern_reference_maintenance)
talvern_add_test(test_maintenance_forms SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_maintenanceforms.cpp
                 ${CMAKE_CURRENT_LIST_DIR}/MaintenanceFixture.h LIBS talvern_reference_forms talvern_platform_testing)
