-- A customer's orders on their way to an invoice (waiting for approval or in the invoicing queue), for
-- the credit approver (VM2), the oldest first.
CREATE OR REPLACE FUNCTION xopgetpedidos_14(p_idcliente text)
RETURNS TABLE ("PED_ID" text, "FECHA" timestamp, "IDMONEDA" text, "VALOR" numeric, "VENDEDOR" text, "USUARIO" text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario();
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VM2') THEN
        RAISE EXCEPTION '%', texto_sin_acceso('VM2');
    END IF;
    RETURN QUERY
    SELECT p.serie || '-' || p.numero, p.fecha, p.idmoneda, p.total, v.nombre, p.idusuario
      FROM pedidos_enc p LEFT JOIN vendedores v ON v.idvendedor = p.idvendedor
     WHERE p.idcliente = p_idcliente AND p.estado IN ('E', 'A') AND NOT p.pos
     ORDER BY p.fecha, p.serie, p.numero;
END $$;
