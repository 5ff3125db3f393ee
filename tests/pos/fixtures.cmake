# The counter's close checks the receptor's NIT at the run's FEL certifier simulator (tests/edocs/fixtures.cmake).
set(MV_FIXTURES_pos_tst_frmMov_POSRetailCierre felsim)
set(MV_ENV_pos_tst_frmMov_POSRetailCierre "MV_FELSIM_DIR=${CMAKE_BINARY_DIR}/felsim")
set(MV_DEPENDS_pos_tst_frmMov_POSRetailCierre felsim)
