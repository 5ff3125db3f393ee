-- Ties an order series to a price region (right VC2). A series belongs to one region at most, so one
-- another region held moves here.
CREATE OR REPLACE FUNCTION xopsetlistasprecioszonas_06(p_idzona integer, p_serie text, p_idusuario text DEFAULT NULL)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    v_motivo text := motivo_zona_detalle(v_usuario, p_idzona);
BEGIN
    IF v_motivo <> '' THEN
        RETURN QUERY SELECT * FROM rechazo(v_motivo);
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM series_pedidos s WHERE s.serie = p_serie) THEN
        RETURN QUERY SELECT * FROM rechazo('LA SERIE DE PEDIDOS NO EXISTE');
        RETURN;
    END IF;
    INSERT INTO zonas_series (idzona, serie, idusuario)
    VALUES (p_idzona, p_serie, v_usuario)
    ON CONFLICT (serie) DO UPDATE SET idzona = excluded.idzona, idusuario = excluded.idusuario, fecha = localtimestamp;
    RETURN QUERY SELECT ''::text;
END $$;
