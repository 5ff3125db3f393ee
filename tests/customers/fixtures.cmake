# The precursor window uploads its documents to the document store's FTP simulator, started by the test.
set(MV_DEPENDS_customers_tst_frmCat_ClientesPrecursores ftpstore)
