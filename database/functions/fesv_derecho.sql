-- Why a user may not sign, send or (p_anulacion) invalidate an El Salvador document ('' when he may):
-- a sale needs its series and a right to certify or void invoices, a note (05, by its id) its invoice's
-- series and a right of notes, a purchase document (07, 14) a right of those documents (edoc_derecho).
CREATE OR REPLACE FUNCTION fesv_derecho(p_usuario text, p_tipodte text, p_serie text, p_numero integer, p_anulacion boolean)
RETURNS text LANGUAGE sql STABLE AS $$
    SELECT CASE
        WHEN p_tipodte IN ('07', '14') THEN edoc_derecho(p_usuario, 'compra', NULL)
        WHEN p_tipodte = '05' THEN edoc_derecho(p_usuario, CASE WHEN p_anulacion THEN 'anulacion_nota' ELSE 'nota' END,
                                                (SELECT n.serie_f FROM ventasnotacredito n WHERE n.idncr = p_numero))
        ELSE edoc_derecho(p_usuario, CASE WHEN p_anulacion THEN 'anulacion' ELSE 'factura' END, p_serie) END
$$;
