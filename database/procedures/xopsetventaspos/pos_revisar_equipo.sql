-- What a terminal new or changed must hold: an active cash box and a state. '' or the refusal.
CREATE OR REPLACE FUNCTION pos_revisar_equipo(p_idcaja integer, p_estado text) RETURNS text LANGUAGE sql STABLE AS $$
    SELECT CASE
        WHEN NOT EXISTS (SELECT 1 FROM cajas c WHERE c.idcaja = p_idcaja AND c.estado = 'A') THEN 'SELECCIONE UNA CAJA VALIDA PARA EL EQUIPO'
        WHEN coalesce(p_estado, '') NOT IN ('A', 'I') THEN 'EL ESTADO DEBE SER A O I'
        ELSE ''
    END
$$;
