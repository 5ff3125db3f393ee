-- Why a user may not store what a certifier or the tax authority answered about a document ('' when he
-- may): he needs the invoice series the document is numbered in (a note: its invoice's; a purchase
-- document has none) and a right of an operation that sends it. p_clase: 'factura' certifies an invoice
-- or a special invoice (invoicing, the counter, re-invoicing, online sales, the reprint, the signature
-- of invoices), 'nota' a credit, debit or payment note, 'anulacion' voids an invoice, 'anulacion_nota' a
-- note, 'compra' an El Salvador purchase document (withholding receipt, excluded-subject invoice).
CREATE OR REPLACE FUNCTION edoc_derecho(p_usuario text, p_clase text, p_serie text) RETURNS text LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_codigos text[] := CASE p_clase
        WHEN 'factura' THEN ARRAY['VM3', 'VX05', 'VM4', 'VM15', 'VM21', 'VO3', 'VA7']
        WHEN 'nota' THEN ARRAY['VM8', 'VA8', 'VM15']
        WHEN 'anulacion' THEN ARRAY['VM5', 'VM14']
        WHEN 'anulacion_nota' THEN ARRAY['VM18']
        WHEN 'compra' THEN ARRAY['VE01', 'VE02', 'VE03']
        ELSE ARRAY[]::text[] END;
BEGIN
    IF p_clase <> 'compra'
       AND NOT EXISTS (SELECT 1 FROM series_facturas_usuarios u WHERE u.serie = p_serie AND u.idusuario = p_usuario) THEN
        RETURN 'NO TIENE ASIGNADA LA SERIE DE FACTURAS ' || coalesce(p_serie, '');
    END IF;
    IF NOT usuario_tiene_acceso(p_usuario, VARIADIC v_codigos) THEN
        RETURN texto_sin_acceso(coalesce(v_codigos[1], p_clase));
    END IF;
    RETURN '';
END $$;
