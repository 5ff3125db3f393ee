# The attachments test starts the document store's FTP simulator itself, on a free loopback port.
set(MV_DEPENDS_catalog_tst_adjuntos ftpstore)
set(MV_DEPENDS_catalog_tst_frmCat_LotesDocumentos ftpstore)
set(MV_DEPENDS_catalog_tst_documentosCentral ftpstore)
