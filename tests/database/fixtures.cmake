# The demo company's FEL invoices certify at the certifier simulator (started by tests/edocs/fixtures.cmake).
set(MV_FIXTURES_database_tst_demo felsim)
set(MV_ENV_database_tst_demo "MV_FELSIM_DIR=${CMAKE_BINARY_DIR}/felsim")
set(MV_DEPENDS_database_tst_demo felsim)
