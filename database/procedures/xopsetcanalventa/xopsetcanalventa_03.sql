-- Deletes a sales channel that no customer or seller names.
CREATE OR REPLACE FUNCTION xopsetcanalventa_03(p_idcanalventa integer)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario();
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VC12') THEN
        RETURN QUERY SELECT * FROM rechazo(texto_sin_acceso('VC12'));
        RETURN;
    END IF;
    PERFORM 1 FROM canalventa WHERE idcanalventa = p_idcanalventa FOR UPDATE;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('EL CANAL NO EXISTE');
        RETURN;
    END IF;
    IF EXISTS (SELECT 1 FROM clientes WHERE idcanalventa = p_idcanalventa)
       OR EXISTS (SELECT 1 FROM vendedores WHERE idcanalvta = p_idcanalventa) THEN
        RETURN QUERY SELECT * FROM rechazo('EL CANAL ESTA ASIGNADO A CLIENTES O VENDEDORES Y NO PUEDE ELIMINARSE');
        RETURN;
    END IF;
    DELETE FROM canalventa WHERE idcanalventa = p_idcanalventa;
    RETURN QUERY SELECT ''::text;
END $$;
