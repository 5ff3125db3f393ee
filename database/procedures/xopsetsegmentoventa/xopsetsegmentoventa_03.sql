-- Deletes a market segment that no customer or seller names.
CREATE OR REPLACE FUNCTION xopsetsegmentoventa_03(p_idsegmentoventa integer)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario();
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VC13') THEN
        RETURN QUERY SELECT * FROM rechazo(texto_sin_acceso('VC13'));
        RETURN;
    END IF;
    PERFORM 1 FROM segmentoventa WHERE idsegmentoventa = p_idsegmentoventa FOR UPDATE;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('EL SEGMENTO NO EXISTE');
        RETURN;
    END IF;
    IF EXISTS (SELECT 1 FROM clientes WHERE idsegmentoventa = p_idsegmentoventa)
       OR EXISTS (SELECT 1 FROM vendedores WHERE idsegmentovta = p_idsegmentoventa) THEN
        RETURN QUERY SELECT * FROM rechazo('EL SEGMENTO ESTA ASIGNADO A CLIENTES O VENDEDORES Y NO PUEDE ELIMINARSE');
        RETURN;
    END IF;
    DELETE FROM segmentoventa WHERE idsegmentoventa = p_idsegmentoventa;
    RETURN QUERY SELECT ''::text;
END $$;
