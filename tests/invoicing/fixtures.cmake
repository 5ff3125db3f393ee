# The note form, the unsigned-invoice list and the invoicing run certify against the run's FEL certifier
# simulator (tests/edocs/fixtures.cmake).
foreach(target invoicing_tst_frmMov_NotasCreditoCon invoicing_tst_facturassinfirma invoicing_tst_CertificacionCorrida)
  set(MV_FIXTURES_${target} felsim)
  set(MV_ENV_${target} "MV_FELSIM_DIR=${CMAKE_BINARY_DIR}/felsim")
  set(MV_DEPENDS_${target} felsim)
endforeach()
# The cash desk's FEL designs certify against the same simulator.
set(MV_FIXTURES_invoicing_tst_ImpresionCajaFel felsim)
set(MV_ENV_invoicing_tst_ImpresionCajaFel "MV_FELSIM_DIR=${CMAKE_BINARY_DIR}/felsim")
set(MV_DEPENDS_invoicing_tst_ImpresionCajaFel felsim)
# Re-invoicing certifies its credit note and its new invoice against the same simulator.
set(MV_FIXTURES_invoicing_tst_frmMov_Refacturaciones felsim)
set(MV_ENV_invoicing_tst_frmMov_Refacturaciones "MV_FELSIM_DIR=${CMAKE_BINARY_DIR}/felsim")
set(MV_DEPENDS_invoicing_tst_frmMov_Refacturaciones felsim)
# Those that certify for real take the authorities' clients, plugged in as start-up does; re-invoicing
# and the notes also print through the reprint subsystem's layouts.
set(MV_LINK_invoicing_tst_ImpresionCajaFel mv_edocs)
foreach(target invoicing_tst_frmMov_NotasCreditoCon invoicing_tst_facturassinfirma invoicing_tst_CertificacionCorrida
        invoicing_tst_frmMov_Refacturaciones)
  set(MV_LINK_${target} mv_edocs mv_reprint)
endforeach()
