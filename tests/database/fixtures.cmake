# The demo company's FEL invoices certify at the certifier simulator and its El Salvador invoices are signed at the
# services simulator (both started by tests/edocs/fixtures.cmake).
set(MV_FIXTURES_database_tst_demo felsim dtesim)
set(MV_ENV_database_tst_demo "MV_FELSIM_DIR=${CMAKE_BINARY_DIR}/felsim" "MV_DTESIM_DIR=${CMAKE_BINARY_DIR}/dtesim")
set(MV_DEPENDS_database_tst_demo felsim dtesim)
# Two demo loads, a reload and the volume generator twice: minutes of server work, more than the
# usual guard allows on a busy two-core machine.
set(MV_TIMEOUT_database_tst_demo 900)
