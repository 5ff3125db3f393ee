# The installation-6 reprint certifies against the run's FEL certifier simulator (tests/edocs/fixtures.cmake).
set(MV_FIXTURES_reprint_tst_ReimpresionFel felsim)
set(MV_ENV_reprint_tst_ReimpresionFel "MV_FELSIM_DIR=${CMAKE_BINARY_DIR}/felsim")
set(MV_DEPENDS_reprint_tst_ReimpresionFel felsim)
# The chooser's FEL invoices are certified by the run's FEL certifier simulator before they are shown.
set(MV_FIXTURES_reprint_tst_FacturasImprimirFel felsim)
set(MV_ENV_reprint_tst_FacturasImprimirFel "MV_FELSIM_DIR=${CMAKE_BINARY_DIR}/felsim")
set(MV_DEPENDS_reprint_tst_FacturasImprimirFel felsim)
# Re-invoicing's FEL layouts print after the run's FEL certifier simulator certified the new invoice.
set(MV_FIXTURES_reprint_tst_RefacturacionImpresion felsim)
set(MV_ENV_reprint_tst_RefacturacionImpresion "MV_FELSIM_DIR=${CMAKE_BINARY_DIR}/felsim")
set(MV_DEPENDS_reprint_tst_RefacturacionImpresion felsim)
# Those that certify for real take the authorities' clients, plugged in as start-up does.
foreach(target reprint_tst_ReimpresionFel reprint_tst_FacturasImprimirFel reprint_tst_RefacturacionImpresion)
  set(MV_LINK_${target} mv_edocs)
endforeach()
