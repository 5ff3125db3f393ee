-- Keeps the new price of one line of an invoice being re-invoiced, for this session only: the invoice
-- itself changes only when the re-invoicing is confirmed (xopSetRefactura 'A').
CREATE OR REPLACE FUNCTION xopsetfacturas_g(p_idtabla bigint, p_precio numeric, p_usuario text DEFAULT '')
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_usuario);
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VM15') THEN
        RETURN QUERY SELECT * FROM rechazo(texto_sin_acceso('VM15'));
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM facturas_det d
                     JOIN LATERAL factura_refacturable(d.serie, d.numero, v_usuario) f ON true
                    WHERE d.idtabla = p_idtabla) THEN
        RETURN QUERY SELECT * FROM rechazo('LA LINEA NO ES DE UNA FACTURA QUE SE PUEDA REFACTURAR');
        RETURN;
    END IF;
    IF p_precio IS NULL OR p_precio < 0 THEN
        RETURN QUERY SELECT * FROM rechazo('EL PRECIO NO PUEDE SER NEGATIVO');
        RETURN;
    END IF;
    IF p_precio >= 1e12 THEN
        RETURN QUERY SELECT * FROM rechazo('EL PRECIO ES DEMASIADO GRANDE');
        RETURN;
    END IF;
    INSERT INTO refacturaciones_precios (idsesion, idtabla, precio) VALUES (sesion_actual(), p_idtabla, round(p_precio, 6))
    ON CONFLICT (idsesion, idtabla) DO UPDATE SET precio = EXCLUDED.precio, fecha = localtimestamp;
    RETURN QUERY SELECT ''::text;
END $$;
