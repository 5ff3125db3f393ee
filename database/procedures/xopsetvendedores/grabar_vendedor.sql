-- Creates a seller (p_nuevo; the code kept as typed but in capitals, leading zeros included) or changes the
-- seller p_idvendedor, whose code never changes: '' or the refusal. The right VC0 goes before the record's checks.
CREATE OR REPLACE FUNCTION grabar_vendedor(p_usuario text, p_nuevo boolean, p_idvendedor text, p_nombre text, p_email text,
                                           p_telefonos text, p_movil text, p_telcasa text, p_estado text,
                                           p_idsegmentovta integer, p_idcanalvta integer)
RETURNS text LANGUAGE plpgsql AS $$
DECLARE
    v_falla text := CASE WHEN NOT usuario_tiene_acceso(p_usuario, 'VC0') THEN texto_sin_acceso('VC0')
                         ELSE revisar_vendedor(p_idvendedor, p_nombre, p_estado) END;
BEGIN
    IF v_falla <> '' THEN
        RETURN v_falla;
    END IF;
    IF NOT p_nuevo THEN
        UPDATE vendedores
        SET nombre = upper(p_nombre), email = lower(p_email), telefonos = upper(p_telefonos), movil = upper(p_movil),
            telcasa = upper(p_telcasa), estado = p_estado, idsegmentovta = coalesce(p_idsegmentovta, 0),
            idcanalvta = coalesce(p_idcanalvta, 0), idusuariomodifica = p_usuario, fechamodifica = localtimestamp
        WHERE idvendedor = p_idvendedor;
        RETURN CASE WHEN FOUND THEN '' ELSE 'EL VENDEDOR NO EXISTE' END;
    END IF;
    INSERT INTO vendedores (idvendedor, nombre, email, telefonos, movil, telcasa, estado, idsegmentovta, idcanalvta,
                            idusuariocrea)
    VALUES (upper(coalesce(p_idvendedor, '')), upper(p_nombre), lower(p_email), upper(p_telefonos), upper(p_movil),
            upper(p_telcasa), p_estado, coalesce(p_idsegmentovta, 0), coalesce(p_idcanalvta, 0), p_usuario)
    ON CONFLICT (idvendedor) DO NOTHING;
    RETURN CASE WHEN FOUND THEN '' ELSE 'EL CODIGO DE VENDEDOR YA EXISTE' END;
END $$;
