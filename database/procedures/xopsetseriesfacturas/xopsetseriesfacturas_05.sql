-- Changes an invoice series; @oCorrelativo is the correlative the window loaded.
CREATE OR REPLACE FUNCTION xopsetseriesfacturas_05(
    p_serie text, p_correlativo integer, p_ocorrelativo integer DEFAULT 0, p_cxc_transaccion text DEFAULT '',
    p_idmoneda text DEFAULT '', p_serie_pedido text DEFAULT '', p_formato integer DEFAULT 0, p_largo numeric DEFAULT 0,
    p_descripcion text DEFAULT '', p_tipor text DEFAULT '', p_anula text DEFAULT '', p_ccaja text DEFAULT '',
    p_cclientes text DEFAULT '', p_civa text DEFAULT '', p_cventas text DEFAULT '', p_checklist text DEFAULT '',
    p_tipo text DEFAULT '', p_idsucursalconta text DEFAULT '', p_idcentrocosto text DEFAULT '', p_idseccion text DEFAULT '',
    p_idusuario text DEFAULT '', p_razonsocial text DEFAULT '', p_nombrecomercial text DEFAULT '',
    p_direccion text DEFAULT '', p_direccionrs text DEFAULT '', p_municipio text DEFAULT '', p_departamento text DEFAULT '',
    p_nit text DEFAULT '', p_face text DEFAULT 'N', p_idagencia integer DEFAULT 0, p_establecimiento integer DEFAULT 0,
    p_exportacion text DEFAULT 'N', p_codigopostal text DEFAULT '', p_cai text DEFAULT '',
    p_hnestablecimiento text DEFAULT '', p_hnpemision text DEFAULT '', p_hncodigodoc text DEFAULT '',
    p_hncorrelativoinicial integer DEFAULT 0, p_hncorrelativofinal integer DEFAULT 0,
    p_fesvtipoestablecimiento text DEFAULT '', p_fesvcodigoestablecimiento text DEFAULT '',
    p_fesvcodigopos text DEFAULT '', p_fesvzip text DEFAULT '', p_fesvtipodte text DEFAULT '',
    p_sapcuentaefectivo text DEFAULT '', p_sapcuentatarjeta text DEFAULT '', p_sapcc1 text DEFAULT '',
    p_sapcc2 text DEFAULT '', p_sapcc3 text DEFAULT '', p_sapcc4 text DEFAULT '', p_ccnc text DEFAULT '',
    p_ccna text DEFAULT '', p_hnfechainicial date DEFAULT NULL, p_hnfechafinal date DEFAULT NULL)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
BEGIN
    RETURN QUERY SELECT serie_factura_grabar(false, v_usuario,
        p_serie, p_correlativo, p_ocorrelativo, p_cxc_transaccion, p_idmoneda, p_serie_pedido, p_formato, p_largo,
        p_descripcion, p_tipor, p_anula, p_ccaja, p_cclientes, p_civa, p_cventas, p_checklist, p_tipo,
        p_idsucursalconta, p_idcentrocosto, p_idseccion, p_razonsocial, p_nombrecomercial, p_direccion, p_direccionrs,
        p_municipio, p_departamento, p_nit, p_face, p_idagencia, p_establecimiento, p_exportacion, p_codigopostal,
        p_cai, p_hnestablecimiento, p_hnpemision, p_hncodigodoc, p_hncorrelativoinicial, p_hncorrelativofinal,
        p_fesvtipoestablecimiento, p_fesvcodigoestablecimiento, p_fesvcodigopos, p_fesvzip, p_fesvtipodte,
        p_sapcuentaefectivo, p_sapcuentatarjeta, p_sapcc1, p_sapcc2, p_sapcc3, p_sapcc4, p_ccnc, p_ccna,
        p_hnfechainicial, p_hnfechafinal);
END $$;
