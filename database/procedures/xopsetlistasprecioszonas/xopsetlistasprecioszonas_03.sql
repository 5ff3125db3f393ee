-- Gives a family an increment in a price region (right VC2); the percentage is stored as a fraction.
-- A family the region already raises takes the new increment.
CREATE OR REPLACE FUNCTION xopsetlistasprecioszonas_03(p_idzona integer, p_idfamilia integer, p_incremento numeric,
                                                       p_idusuario text DEFAULT NULL)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    v_motivo text := motivo_zona_detalle(v_usuario, p_idzona);
BEGIN
    IF v_motivo <> '' THEN
        RETURN QUERY SELECT * FROM rechazo(v_motivo);
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM familias f WHERE f.idfamilia = p_idfamilia) THEN
        RETURN QUERY SELECT * FROM rechazo('LA FAMILIA NO EXISTE');
        RETURN;
    END IF;
    IF incremento_zona(p_incremento) IS NULL THEN
        RETURN QUERY SELECT * FROM rechazo('Monto inválido');
        RETURN;
    END IF;
    INSERT INTO zonas_familias (idzona, idfamilia, incremento, idusuario)
    VALUES (p_idzona, p_idfamilia, incremento_zona(p_incremento), v_usuario)
    ON CONFLICT (idzona, idfamilia) DO UPDATE SET incremento = excluded.incremento, idusuario = excluded.idusuario,
                                                  fecha = localtimestamp;
    RETURN QUERY SELECT ''::text;
END $$;
