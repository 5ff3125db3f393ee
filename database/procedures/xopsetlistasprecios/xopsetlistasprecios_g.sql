-- Brings the general list up to date: every active presentation without a line of its own (region 0)
-- gets one, priced 0 until someone prices it. Two runs at once wait for each other on the list's row,
-- and a line is never made twice.
CREATE OR REPLACE FUNCTION xopsetlistasprecios_g(p_usuario text DEFAULT NULL)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_usuario);
BEGIN
    IF NOT permiso_usuario(v_usuario, 'AD02') THEN
        RETURN QUERY SELECT * FROM rechazo(texto_sin_permiso('AD02'));
        RETURN;
    END IF;
    PERFORM 1 FROM listas_precios WHERE idlistaprecios = 0 FOR UPDATE;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('LA LISTA GENERAL NO EXISTE');
        RETURN;
    END IF;
    INSERT INTO listas_precios_det (idlistaprecios, idpresentacion, idzona, precio, preciominimo, estado, tipo, idusuariocrea)
    SELECT 0, p.idpresentacion, 0, 0, 0, 'A', 'D', v_usuario
      FROM presentaciones p
     WHERE p.estado = 'A'
       AND NOT EXISTS (SELECT 1 FROM listas_precios_det d
                        WHERE d.idlistaprecios = 0 AND d.idpresentacion = p.idpresentacion AND d.idzona = 0)
    ON CONFLICT (idlistaprecios, idpresentacion, idzona) DO NOTHING;
    RETURN QUERY SELECT ''::text;
END $$;
